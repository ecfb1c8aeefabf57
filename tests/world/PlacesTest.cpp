/*
 * Tests the places of the campus: the map and its destinations, floors and doors, ambience and
 * timed objects. The first tests join a visitor to an OpenDay, move her by Teleport, WalkTo or
 * clicks, and read what her client shows. The tests on the `Places` fixture need no visitor; they
 * build a door, a box or an expiring object on one peer and step its frames. Positions come mostly
 * from the ground plan, so the checks move with it.
 */
#include <algorithm>

#include "campus/GroundPlan.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Theme.h"
#include "foundation/account/TitleSettings.h"
#include "support/TestPeer.h"
#include "support/game/OpenDay.h"
#include "world/Stories.h"
#include "world/ambience/AmbeinceZoneController.h"
#include "world/ambience/TimedComponents.h"
#include "world/floors/DoorCtrl.h"
#include "world/floors/HideFloors.h"
#include "world/floors/SDFTrigger.h"
#include "world/map/Map.h"
#include "world/map/MapLocator.h"
#include "world/map/UIMapLocator.h"

namespace qs {
namespace {

using namespace testing;

TEST(Wayfinding, TheMapNamesEveryPlaceAndEveryDestinationLiesInItsOwn) {
    OpenDay day;
    auto& ann = day.Join("Ann");
    const auto nameAt = [&](Vector3 position) {
        return ann.Do([&] { return Map::Instance()->GetLocationNameAtPosition(position); });
    };
    for (const plan::Place& place : {plan::dungeon, plan::arena, plan::tower, plan::gallery})
        EXPECT_EQ(nameAt(place.centre), place.name);
    // Far off to the side and far overhead there is no place, and the name is empty. The second
    // point lies above the origin, so height counts as well.
    EXPECT_EQ(nameAt({500, 0, 0}), "");
    EXPECT_EQ(nameAt({0, 500, 0}), "");

    const auto& destinations = ann.The<UIMapLocator>().mapDetails.mapLocations;
    // An empty list would let the loop below pass without checking anything.
    ASSERT_FALSE(destinations.empty());
    for (const MapLocation& destination : destinations) {
        EXPECT_EQ(nameAt(destination.locationPosition), destination.locationName);
        EXPECT_GE(Contrast(destination.locationBGColour, destination.locationTextColour), 4.5F)
            << destination.locationName;
    }
}

// The lawn of the Driving Green runs up to the hub and to the Stage's forecourt; their edges, and the paths
// just before them, are theirs.
TEST(Wayfinding, APlaceIsNamedUpToItsKerbAndTheStageToTheGreen) {
    OpenDay day;
    auto& ann = day.Join("Ann");
    const auto nameAt = [&](Vector3 position) {
        return ann.Do([&] { return Map::Instance()->GetLocationNameAtPosition(position); });
    };
    const float hubEdge = plan::hub.size.x / 2 + 0.85F;
    // Walks round the hub in 24 steps of 15 degrees, just outside its radius. A failure reports
    // the angle.
    for (float angle = 0; angle < 360; angle += 15)
        EXPECT_EQ(nameAt(plan::hub.centre + Quaternion::Yaw(angle) * Vector3::forward * hubEdge),
                  plan::hub.name)
            << angle;
    // 1.5 farther out at 45 degrees the ground belongs to the green, so the hub's name must not
    // spread beyond its kerb.
    EXPECT_EQ(nameAt(plan::hub.centre + Quaternion::Yaw(45) * Vector3::forward * (hubEdge + 1.5F)),
              plan::drivingGreen.name);
    // A place's size.y runs along the world's z axis, so half of it added to the centre gives the
    // edge towards the Stage. Half a unit past that edge is the Stage, one unit before it is the
    // green.
    const float greenEnd = plan::drivingGreen.centre.z + plan::drivingGreen.size.y / 2;
    EXPECT_EQ(nameAt(Vector3{plan::stage.centre.x, 0, greenEnd + 0.5F}), plan::stage.name);
    EXPECT_EQ(nameAt(Vector3{plan::stage.centre.x, 0, greenEnd - 1}), plan::drivingGreen.name);
}

TEST(Wayfinding, TheStagesDestinationShowsItsWholeScreen) {
    OpenDay day;
    auto& ann = day.Join("Ann");
    const auto& destinations = ann.The<UIMapLocator>().mapDetails.mapLocations;
    const auto stage = std::ranges::find(destinations, "Stage", &MapLocation::locationName);
    // Ends the test before the iterator is dereferenced, should no destination have that name.
    ASSERT_NE(stage, destinations.end());
    // She is turned towards the screen before the jump, since what the camera sees depends on
    // where it looks from and in which direction.
    ann.player().object().SetRotation(
        Quaternion::Yaw(YawOf(plan::stageScreen.position - stage->locationPosition)));
    ann.Teleport(stage->locationPosition);
    day.Pass(2s);
    const Vector2 half = plan::stageScreenSize / 2;
    for (const float side : {-1.0F, 1.0F}) {
        const Vector3 corner = plan::stageScreen.position + Vector3{side * half.x, half.y, 0};
        // Viewport coordinates run from 0 to 1 across the picture, and a positive z lies in front
        // of the camera. The limit of 0.97 keeps the top corners a little below the upper edge.
        const Vector3 seen = ann.Do([&] { return Player::camera->WorldToViewport(corner); });
        EXPECT_TRUE(seen.z > 0 && seen.x > 0 && seen.x < 1 && seen.y > 0 && seen.y < 0.97F)
            << "a top corner of the screen lies at " << seen.x << ", " << seen.y;
    }
}

TEST(Wayfinding, ADestinationIsPointedAtUntilTheAvatarGetsThere) {
    OpenDay day;
    auto& ann = day.Join("Ann");
    auto& marker = ann.The<MapLocator>();
    const auto isPointedAt = [&] {
        // Exactly one entry is wanted, so a destination that was added twice fails just like a
        // missing one.
        return std::ranges::count(ann.player().targets, &marker.object(), &Ref<SceneObject>::Get) == 1;
    };
    ann.ClickOn("Map");
    ann.ClickOn("Hall of Fame");
    day.Pass(0.5s);
    EXPECT_THAT(ann.VisibleText(), Not(HasSubstr("Where to?")));
    EXPECT_TRUE(isPointedAt());

    // The route ends at the marker itself, so a walk that falls short stops the test here and does
    // not show up as a target that failed to clear.
    ASSERT_TRUE(ann.WalkTo(marker.object().Position()));
    day.Pass(1.5s);
    EXPECT_FALSE(isPointedAt());
    EXPECT_THAT(ann.VisibleText(), HasSubstr("Hall of Fame"));
}

TEST(Floors, TheTowersTriggerTellsOnlyOfAnAvatarThatComesOrGoes) {
    OpenDay day;
    auto& ann = day.Join("Ann");
    const auto count = [&](const std::string& line) {
        std::size_t found = 0;
        // Each hit moves the search on by one character, so the same line is not found twice. The
        // log is fetched anew for every search.
        for (std::size_t at = 0; (at = ann.LogText().find(line, at)) != std::string::npos; ++at) ++found;
        return found;
    };
    day.Pass(30s);  // Standing still at the welcome point, a few checks a minute.
    // The trigger keeps checking while she stands outside. A check that finds her still outside
    // must not be logged as an exit.
    EXPECT_EQ(count("Exited Trigger"), 0U);
    ann.Teleport(plan::towerTop);
    day.Pass(5s);
    EXPECT_EQ(count("Entered Trigger"), 1U);
    ann.Teleport(plan::start.position);
    day.Pass(5s);
    EXPECT_EQ(count("Exited Trigger"), 1U);
}

TEST(Floors, LetGoOfAnAvatarThatDisconnectsIndoors) {
    OpenDay day;
    auto& ann = day.Join("Ann");
    const auto floors = [&] { return ann.Do([] { return HideFloors::onFloors.Get(); }); };
    ann.Teleport(plan::cafeteria.At(0, 3));
    EXPECT_THAT(floors(), ElementsAre(Floor::A1));
    EXPECT_TRUE(ann.player().inBuilding);
    // Being indoors also shrinks this gamepad control to nothing, so the state reaches the
    // interface as well as the player.
    EXPECT_EQ(Named(ann, "Gamepad").FindChild("Look")->LocalScale(), Vector3::zero);

    // She never walks out, so no exit from the building can clear the floors. The loss of the
    // connection has to do it.
    day.StopServer();
    day.Pass(2s);
    EXPECT_THAT(floors(), IsEmpty());
}

TEST(Floors, ADoorNeverStandsBetweenTheCameraAndAnAvatarJustInside) {
    OpenDay day;
    auto& ann = day.Join("Ann");
    // The leaves of both doors, and the porch that frames each.
    const auto shown = [&] {
        // Counts the renderers that are switched on and either have a name ending in " Leaf" or
        // sit directly under a "Porch".
        return ann.Do([] {
            return std::ranges::count_if(FindAllInScene<MeshRenderer>(), [](const MeshRenderer* renderer) {
                const SceneObject* parent = renderer->object().Parent();
                return (renderer->object().name.ends_with(" Leaf") || (parent && parent->name == "Porch")) &&
                       renderer->IsActiveAndEnabled();
            });
        });
    };
    const auto both = shown();
    // Guards the comparisons below: if the names changed and nothing matched, 0 would equal 0 / 2
    // and the test would pass without testing anything.
    EXPECT_GE(both, 6);
    // Beyond the reach of the door's own triggers, so that it has shut behind her.
    ann.Teleport(plan::buildingA.At(7, 5.8F));
    day.Pass(1.5s);
    // One door's parts are hidden and the other's remain. The half holds because both doors have
    // the same number of parts.
    EXPECT_EQ(shown(), both / 2);
    ann.Teleport(plan::welcome.centre);
    day.Pass(1s);
    EXPECT_EQ(shown(), both);
}

TEST(Ambience, FollowsTheZoneAndTheNight) {
    OpenDay day;
    auto& ann = day.Join("Ann");
    auto& ambience = ann.The<AmbeinceZoneController>();
    ambience.NightTimeSet(true);
    const std::pair<Vector3, float> tour[] = {{plan::grotto.centre, 1},
                                              {plan::dungeon.centre, 3},
                                              {plan::arena.centre, 4},
                                              {plan::start.position, 2}};
    for (const auto& [place, mood] : tour) {
        ann.Teleport(place);
        // No extra wait is needed, because Teleport itself lets a second pass after the avatar has
        // been placed.
        EXPECT_EQ(ambience.Ambience->Parameter(), mood);
    }
}

// Offers the two parts of the door tests. AddDoor must come before AddWalker, because AddWalker
// steps the frames in which a trigger can notice the new walker.
class Places : public PeerTest {
protected:
    SceneObject& AddWalker(Vector3 position) {
        SceneObject& walker = CreateObject("Walker");
        walker.tag = "NPC";
        walker.SetPosition(position);
        // A kinematic body is not moved by gravity, so a walker stays where the test puts it.
        walker.Add<RigidBody>().kinematic = true;
        walker.Add<SphereCollider>(0.2F);
        peer.Frame(3);
        return walker;
    }

    DoorCtrl& AddDoor() {
        // The door is assembled inside Instantiate, with its parameter name and both triggers in
        // place before the object is handed back. The triggers sit one unit north and south of the
        // door and differ only in name and position.
        return Instantiate([](SceneObject& root) {
                   auto controller = std::make_shared<AnimatorController>();
                   controller->State("Shut");
                   auto& door = root.Add<DoorCtrl>();
                   door.animCtrl = root.Add<Animator>(controller);
                   door.animOpen = "Open";
                   for (SceneObject* side :
                        {&root.AddChild("Trigger_North", north), &root.AddChild("Trigger_South", -north)}) {
                       side->Add<BoxCollider>().SetTrigger(true);
                       side->Add<DoorTrigger>();
                   }
               })
            .Get<DoorCtrl>();
    }

    static constexpr Vector3 north{0, 0, 1};
};

TEST_F(Places, ADoorOpensForTheFirstWalkerAndShutsAfterTheLast) {
    const Animator& leaf = *AddDoor().animCtrl;
    SceneObject& first = AddWalker(-north);
    SceneObject& second = AddWalker(north);
    // The first walker came from the south, which sets "Open_reverse". The second one on the north
    // side must not set "Open" too.
    EXPECT_TRUE(leaf.GetBool("Open_reverse"));
    EXPECT_FALSE(leaf.GetBool("Open"));

    first.SetPosition({50, 0, 0});
    peer.Pass(1.1s);
    EXPECT_TRUE(leaf.GetBool("Open_reverse"));
    // Destroyed and not moved away, so the door has to notice a walker that vanishes without
    // leaving the trigger.
    second.Destroy();
    peer.Pass(1.1s);
    EXPECT_FALSE(leaf.GetBool("Open_reverse"));
}

TEST_F(Places, ALockedDoorOpensOnlyFromTheNorth) {
    DoorCtrl& door = AddDoor();
    door.isLocked = true;
    // Comes to the south side and is sent off again, so that the north walker below meets an empty
    // door.
    AddWalker(-north).SetPosition({50, 0, 0});
    EXPECT_FALSE(door.animCtrl->GetBool("Open_reverse"));
    peer.Frame(3);
    AddWalker(north);
    EXPECT_TRUE(door.animCtrl->GetBool("Open"));
}

TEST_F(Places, ADistanceFieldFollowsItsBoxsYaw) {
    SceneObject& box = CreateObject("Zone");
    box.SetLocalScale({2, 2, 8});
    box.SetRotation(Quaternion::Yaw(45));
    // The half extents are 1, 1 and 4. The centre lies 1 inside the nearest face; 7 along the
    // length gives 7 - 4 = 3 and 7 sideways gives 7 - 1 = 6. Without the yaw the second value
    // would be about 4.06.
    EXPECT_NEAR(SDFTrigger::GetDistance({}, box), -1, 1e-4F);
    EXPECT_NEAR(SDFTrigger::GetDistance(box.Forward() * 7, box), 3, 1e-4F);
    EXPECT_NEAR(SDFTrigger::GetDistance(box.Right() * 7, box), 6, 1e-4F);
}

TEST_F(Places, AnExpiredTargetGoesAndItsWatcherStays) {
    // A Ref turns false once its object is destroyed, which is what the last two checks read.
    const Ref<SceneObject> banner = CreateObject("Banner");
    const Ref<SceneObject> watcher = Instantiate([&](SceneObject& root) {
        auto& expiry = root.Add<ExpireBy>();
        expiry.deactivate = ExpireBy::deactivation::DestroyObject;
        expiry.target = banner;
        expiry.year = 2025;
    });
    peer.Frame();
    Application::OnFocusChanged.Raise(true);
    peer.Frame();
    EXPECT_FALSE(banner);
    EXPECT_TRUE(watcher);
}

}  // namespace

}  // namespace qs
