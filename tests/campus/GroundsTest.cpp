/*
 * Checks the built campus against its plan: that places can be walked to, that buildings open,
 * that a fall, the lift and nightfall run their course, and that names and rocks are drawn as they
 * should be. Apart from the rock test, which builds bare scenery, each test starts an OpenDay of
 * its own, so nothing carries over between them. A visitor is moved about, time is let run with
 * Pass or Await, and only then is the outcome read. Lookups in a visitor's scene go through Do,
 * which runs them on her client.
 */
#include "campus/GroundPlan.h"
#include "campus/grounds/Models.h"
#include "campus/grounds/Plants.h"
#include "campus/grounds/Scenery.h"
#include "engine/navigation/Navigation.h"
#include "engine/render/Environment.h"
#include "engine/render/Mesh.h"
#include "engine/ui/Text.h"
#include "player/avatar/Player.h"
#include "support/game/OpenDay.h"
#include "world/ambience/DayNightCycle.h"
#include "world/floors/HideFloors.h"

namespace qs {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(Grounds, APathLeadsFromTheWelcomePointToEveryPlaceAndSpot) {
    OpenDay day;
    std::vector<std::pair<std::string, Vector3>> goals{{"the tower's top", plan::towerTop},
                                                       {"the guide", plan::guide.position}};
    // Goals are collected from the plan itself, so a place added there is covered without a change
    // here.
    for (const plan::Place& place : plan::places) {
        if (place.centre == plan::buildingA.centre || place.centre == plan::buildingB.centre)
            continue;  // Their rooms count.
        // The tower is aimed at through a point 9 away from its centre, every other place through
        // the centre itself.
        goals.emplace_back(place.name, place.centre == plan::tower.centre ? place.At(0, 9) : place.centre);
        // The size is part of the loop's condition, so a place that is not of room size adds no
        // spots, and a room adds spots 0 to 6.
        for (int spot = 0; spot < 7 && place.size == plan::roomSize; ++spot) {
            goals.emplace_back(Format("spot {} of {}", spot, place.name),
                               plan::RoomSpot(place, spot).position);
        }
    }
    for (const Spot& nook : plan::nooks)
        goals.emplace_back("the nook at " + nook.position.ToText(), nook.position);

    for (const auto& [name, goal] : goals) {
        const NavPath path = day.server().Get<Navigation>().FindPath(plan::start.position, goal);
        // Completeness is tested first, so the corners are read only for a path that got through.
        // The 1.2 leaves room for a path that ends beside its goal. A failure names the goal and
        // the loop goes on to the others.
        EXPECT_TRUE(path.complete && Distance(path.corners.back(), goal) < 1.2) << name;
    }
}

TEST(Grounds, ABuildingOpensUpAsOneWalksInAndUpstairs) {
    OpenDay day;
    auto& ann = day.Join("Ann");
    // Looked up once and still used after the connection is cut and restored, so the test relies
    // on the building staying the same object throughout.
    SceneObject& building = *ann.Do([] { return FindObject("Surface")->FindChild("Building A"); });
    const auto shows = [&](const char* part) { return building.FindChild(part)->IsActiveInHierarchy(); };
    const auto floors = [&] { return ann.Do([] { return HideFloors::onFloors.Get(); }); };

    ASSERT_TRUE(ann.WalkTo(plan::buildingA.At(7, 9.6F)));
    day.Pass(0.5s);
    EXPECT_GT(Angle(building.FindChild("West Leaf")->LocalRotation(), Quaternion()), 80);

    ASSERT_TRUE(ann.WalkTo(plan::RoomSpot(plan::cafeteria, 6).position));
    // ElementsAre wants exactly this one floor, so a floor left over from an earlier step fails
    // too.
    EXPECT_THAT(floors(), ElementsAre(Floor::A1));
    EXPECT_FALSE(shows("Upper Storey") || shows("Roof"));

    ASSERT_TRUE(ann.WalkTo(plan::RoomSpot(plan::studios[0], 6).position));
    EXPECT_THAT(floors(), ElementsAre(Floor::A2));
    // One floor up, the storey that was hidden from below has to be back, while the roof above it
    // stays away.
    EXPECT_TRUE(shows("Upper Storey") && !shows("Roof"));

    // A lost connection must not leave the building open, or closed for good.
    day.network().Cut("Ann");
    day.Pass(2s);
    EXPECT_TRUE(shows("Roof"));
    ann.ClickOn("Try again");
    day.Pass(4s);
    // Nobody walks after the reconnection, so the floor has to be worked out again from where Ann
    // comes back.
    EXPECT_THAT(floors(), ElementsAre(Floor::A2));
    EXPECT_FALSE(shows("Roof"));
}

TEST(Grounds, AFallEndsInTheDungeonAndItsPortalLeadsBack) {
    OpenDay day;
    auto& ann = day.Join("Ann");
    ann.Teleport({0, 0, 80});
    day.Pass(5s);
    EXPECT_LT(Distance(ann.Position(), plan::dungeon.centre), 0.5);
    EXPECT_THAT(ann.LogText(), HasSubstr("ambience 3"));
    EXPECT_FALSE(ann.Do([] { return Environment::Current()->drawSky; }));

    // The portal is reached on foot, so this also needs a walkable way from where the fall ends to
    // the exit.
    ann.Do([&] { ann.player().SetDestination(dungeonExit.position, true); });
    day.Pass(8s);
    EXPECT_LT(Distance(ann.Position(), well.position), 6);
    EXPECT_TRUE(ann.Do([] { return Environment::Current()->drawSky; }));
    // The journey must hand control back, or the visitor would arrive by the well unable to move.
    EXPECT_FALSE(ann.player().controllerDisabled);
}

TEST(Grounds, TheLiftCarriesARiderToTheTreeHouse) {
    OpenDay day;
    auto& ann = day.Join("Ann");
    const SceneObject& platform = *ann.Do([] { return FindObject("Lift"); });
    // Waiting for the platform to be up first and then down catches it just as it arrives. Waiting
    // for the ground alone could succeed at once, at an unknown moment of its stop.
    ASSERT_TRUE(day.Await([&] { return platform.Position().y > 1; }));
    ASSERT_TRUE(day.Await([&] { return platform.Position().y == 0; }));
    ann.Teleport(lift);
    EXPECT_TRUE(day.Await([&] { return ann.Position().y > plan::treeHouse.y - 0.05F; }));
}

// A visitor walks on to the ring from outside, with the camera behind; the top of each name points inwards.
TEST(Grounds, TheHubsSubjectsReadUprightToAVisitorWhoWalksOnToTheRing) {
    OpenDay day;
    auto& ann = day.Join("Ann");
    const auto tops = ann.Do([] {
        std::map<std::string, Vector3> found;  // From each name's middle towards its top.
        for (const Text* text : FindAllInScene<Text>()) {
            std::string name = text->text;
            // A name may be broken over lines on the ring but is compared with the plan's single
            // line, so breaks become spaces.
            std::ranges::replace(name, '\n', ' ');
            if (std::ranges::any_of(plan::subjects,
                                    [&](const plan::Subject& each) { return name == each.name; }))
                found[name] = text->object().Up();
        }
        return found;
    });
    // Has to hold before the loop, where at() throws for a missing name. The map keeps one entry a
    // name, so a name drawn twice counts once.
    ASSERT_EQ(tops.size(), plan::subjects.size());
    for (int sector = 0; sector < int(plan::subjects.size()); ++sector) {
        const Vector3 outwards = Quaternion::Yaw(plan::SectorHeading(sector)) * Vector3::forward;
        // Both vectors have length one, so -1 means pointing straight inwards, and -0.9 allows a
        // lean of about 26 degrees.
        EXPECT_LT(Dot(tops.at(plan::subjects[std::size_t(sector)].name), outwards), -0.9F)
            << plan::subjects[std::size_t(sector)].name;
    }
}

TEST(Grounds, ARockIsDrawnWhereItIsSolid) {
    // The margin below grows with the rock: 0.084 for a radius of 0.7 and 0.372 for 3.1.
    for (const float radius : {0.7F, 2.3F, 3.1F}) {
        const Scenery rock = Scenery::Model([radius](Scenery& scene) { props::Boulder(scene, radius); });
        const MeshPtr drawn = rock.Merged();  // Held, since the loop would not keep a temporary alive.
        for (const Mesh::Vertex& corner : drawn->vertices)
            ASSERT_TRUE(rock.Blocks(corner.position, 0.12F * radius)) << "a rock of radius " << radius;
    }
}

TEST(Grounds, NightFallsAndIsHeard) {
    OpenDay day;
    auto& ann = day.Join("Ann");
    ann.Do([] { DayNightCycle::instance->SetDayNightNormalizedTime(0.64F); });
    day.Pass(60s);
    EXPECT_GT(ann.Do([] { return Environment::Current()->atmosphere.night; }), 0.9);
    EXPECT_THAT(ann.LogText(), HasSubstr("ambience night"));
}

}  // namespace
}  // namespace qs
