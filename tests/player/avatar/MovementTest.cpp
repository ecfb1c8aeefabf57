#include "campus/grounds/Models.h"
#include "engine/navigation/Navigation.h"
#include "engine/navigation/PathFollower.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "player/avatar/Story.h"
#include "player/wardrobe/WardrobeCatalogue.h"
#include "world/LocalPlayer.h"

namespace qs {
namespace {

using testing::IsEmpty;

enum class Controls { Keys, Gamepad, Clicks };

/// Follows a path as a person would with those controls, for one frame or so.
class Walker {
public:
    Walker(Visitor& visitor, Controls controls) : visitor(visitor), controls(controls) {}

    void Follow(const std::vector<Vector3>& corners) {
        const Vector3 point = corners.front();
        const Vector3 way = (point - visitor.Position()).WithY(0).Normalized();
        const Vector3 onScreen = Quaternion::Yaw(-visitor.The<FreeLookCamera>().yaw) * way;
        if (controls == Controls::Clicks) return Click(corners);
        if (controls == Controls::Gamepad)
            return visitor.hands.SetGamepad("leftStick", {onScreen.x, onScreen.z});
        for (const auto& [key, push] :
             {std::pair{"w", onScreen.z}, {"s", -onScreen.z}, {"d", onScreen.x}, {"a", -onScreen.x}}) {
            const bool down = push > 0.38F;
            if (std::exchange(held[key], down) != down)
                down ? visitor.hands.KeyDown(key) : visitor.hands.KeyUp(key);
        }
    }

private:
    /// On the floor a couple of steps ahead, or beside or beyond that where a wall, a tree or a button is in
    /// the way.
    void Click(const std::vector<Vector3>& corners) {
        const Vector3 point = corners.front();
        const Vector3 ahead = MoveTowards(visitor.Position(), point, 2);
        if (Distance(ahead, clicked) < 0.8F && visitor.player().rigidbody->velocity.Length() > 1) return;
        clicked = ahead;
        const Vector3 side = Cross(Vector3::up, point - visitor.Position()).Normalized();
        std::vector places{ahead};
        places.insert(places.end(), corners.begin(), corners.end());
        for (const float aside : {0.5F, -0.5F, 1.0F, -1.0F, 2.0F, -2.0F})
            places.push_back(ahead + side * aside);
        for (const Vector3 place : places) {
            const Vector3 seen = visitor.Do([&] { return Camera::Main()->WorldToScreen(place); });
            if (seen.z < 0 || !Rect{{}, {1280, 720}}.Contains({seen.x, seen.y})) continue;
            visitor.hands.MoveMouse({seen.x, seen.y});
            if (visitor.Do([&] { return PointsAtBareFloor(place); }))
                return visitor.hands.Click({seen.x, seen.y});
        }
        // None of the way is in view, so one looks along it.
        visitor.The<FreeLookCamera>().TurnTo(YawOf(point - visitor.Position()));
    }

    bool PointsAtBareFloor(Vector3 place) const {
        const Ray ray = Camera::Main()->ScreenPointToRay(Player::mousePosition);
        const auto hit = Physics::RayCast(ray, 50, MaskOf(0), TriggerRule::Ignore);
        return hit && hit->normal.y > 0.7F && Distance(hit->point, place) < 1.5F && !Player::HitUI() &&
               !visitor.player().interactable;
    }

    Visitor& visitor;
    Controls controls;
    std::map<std::string, bool> held;
    Vector3 clicked;
};

class Walking : public testing::TestWithParam<Controls> {};

TEST_P(Walking, LeadsUpstairsInBothBuildingsWithoutStickingOrLosingSightOfTheAvatar) {
    OpenDay day;
    auto& ann = day.Join("Ann");
    Walker walker(ann, GetParam());
    for (const Vector3 goal : {plan::studios[0].At(0, 4), plan::gallery.At(0, 4)}) {
        const auto path = [&] {
            return ann.Do([&] { return Service<Navigation>().FindPath(ann.Position(), goal).corners; });
        };
        int slowLooks = 0;
        for (int look = 0; Distance(ann.Position(), goal) > 1; ++look) {
            const Vector3 before = ann.Position();
            ASSERT_LT(look, 900) << "lost at " << before.ToText();
            auto corners = path();
            std::erase_if(corners, [&](Vector3 corner) { return Distance(corner, before) < 0.6F; });
            corners.push_back(goal);
            walker.Follow(corners);
            day.Frame(2);

            slowLooks = Distance(before, ann.Position()) < 0.02F ? slowLooks + 1 : 0;
            ASSERT_LT(slowLooks, 8) << "stuck at " << before.ToText();
            ASSERT_TRUE(ann.player().isGrounded) << "in the air at " << before.ToText();
            ann.Do([&] {
                const Vector3 eye = Camera::Main()->object().Position();
                const Vector3 head = ann.Position() + Vector3::up;
                const auto wall = Physics::RayCast({eye, (head - eye).Normalized()}, Distance(eye, head),
                                                   MaskOf(0), TriggerRule::Ignore);
                const Vector3 size = wall ? wall->collider->WorldBounds().Size() : Vector3{};
                EXPECT_LT(std::max(size.x, size.z), 1.3F) << "hidden at " << before.ToText();
            });
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Movement, Walking,
                         testing::Values(Controls::Keys, Controls::Gamepad, Controls::Clicks));

TEST(Movement, LooksSmoothAndAnimatedToAnotherClient) {
    OpenDay day;
    auto& ann = day.Join("Ann");
    auto& ben = day.Join("Ben");
    Stand(ann, openLawn, 90);
    const Player& copy = *ann.SeenBy(ben);
    ann.hands.KeyDown("w");
    day.Pass(1s);
    for (int frame = 0; frame < 50; ++frame) {
        const Vector3 before = copy.object().Position();
        day.Frame();
        EXPECT_NEAR(Distance(before, copy.object().Position()) / TestPeer::frameSeconds, 4.6F, 1.2F);
    }
    EXPECT_EQ(copy.animator->StateName(), "Move");

    ann.hands.PressKey("space");
    day.Pass(0.4s);
    EXPECT_EQ(copy.animator->StateName(), "Air");
    ann.hands.KeyUp("w");
    day.Pass(1.5s);
    EXPECT_EQ(copy.animator->StateName(), "Idle");
    EXPECT_LT(Distance(copy.object().Position(), ann.Position()), 0.02F);
}

TEST(Movement, HoldsStillOnStairsAndStepsOntoAKerb) {
    OpenDay day;
    auto& ann = day.Join("Ann");
    Stand(ann, plan::buildingA.At(-2, 7.6F).WithY(2), 0);
    const Vector3 onTheStairs = ann.Position();
    day.Pass(3s);
    EXPECT_GT(onTheStairs.y, 1);
    EXPECT_LT(Distance(ann.Position(), onTheStairs), 0.005F);

    ann.Do([] { CreateObject("Kerb").Add<BoxCollider>(Vector3{8, 0.4F, 4}, openLawn + Vector3{5, 0, 0}); });
    Stand(ann, openLawn, 90);
    ann.hands.KeyDown("w");
    day.Pass(1s);
    EXPECT_NEAR(ann.Position().y, 0.2F, 0.02F);
    EXPECT_GT(ann.Position().x, openLawn.x + 3.5F);
}

TEST(Movement, AClickOnTheFlankOfTheStairsLeadsUpThemInBothBuildings) {
    OpenDay day;
    auto& ann = day.Join("Ann");
    for (const plan::Place* building : {&plan::buildingA, &plan::buildingB}) {
        const float hand = building == &plan::buildingA ? 1 : -1;
        // From the corridor, low on the flank of a step about 0.4, 1.1 and 1.9 m up.
        for (const float east : {1.0F, -1.0F, -3.0F}) {
            Stand(ann, building->At(hand * east, 4.2F), 0);
            const Vector3 flank = building->At(hand * east, 6.38F).WithY(0.25F);
            ann.ClickAt(flank);
            day.Pass(8s);
            EXPECT_LT(Distance(ann.Position().WithY(0), flank.WithY(0)), 0.8F)
                << building->name << " " << east;
            EXPECT_GT(ann.Position().y, 0.3F + (1 - east) * 0.37F) << building->name << " " << east;
        }
    }
}

// Seen from beside the tower, the ramp's railing stands in front of its treads: a click there means the tread
// behind it, not a point in the air over the ground. From the far side the path leads straight up the ramp.
TEST(Movement, AClickOnTheRailOfTheTowerRampLeadsUpTheRamp) {
    OpenDay day;
    auto& ann = day.Join("Ann");
    constexpr int segments = 96;  // Of the ramp's two turns.
    for (const int segment : {6, 12, 20, 30}) {
        const float heading = -15 + 720 * float(segment) / segments;
        Stand(ann, plan::tower.centre + OnCircle(heading, 16), heading + 180);
        day.Pass(1s);
        const float height = plan::towerTop.y * float(segment) / segments;
        const Vector3 tread = plan::tower.centre + OnCircle(heading, 6.4F, height);
        ann.ClickAt(tread);
        day.Pass(0.3s);
        const Vector3 goal = ann.Do([&] { return ann.player().pathFollower->Destination(); });
        // Inside the railing, which stands at 7.1 m from the tower's middle.
        EXPECT_LT(Distance(goal.WithY(0), plan::tower.centre.WithY(0)), 7)
            << segment << ": " << goal.ToText();
        EXPECT_NEAR(goal.y, height, 0.25F) << segment << ": " << goal.ToText();
    }
    day.Pass(10s);
    EXPECT_GT(ann.Position().y, plan::towerTop.y * 30 / segments - 0.3F) << ann.Position().ToText();
}

// Before its railing begins, the ramp's foot lies open on its outer side, where a path from the north-east
// steps on to it. From whichever side one comes, the way to a tread leads up the ramp; from the north-east, a
// click on the ramp shows it.
TEST(Movement, TheWayUpTheTowerRampBeginsFromEverySide) {
    OpenDay day;
    auto& ann = day.Join("Ann");
    const auto treadAt = [](float heading) {
        const float segment = Repeat(heading + 15, 360) / 7.5F;  // Of the first turn.
        return plan::tower.centre + OnCircle(heading, 5.4F, plan::towerTop.y * segment / 96);
    };
    for (float heading = 0; heading < 360; heading += 45) {
        Stand(ann, plan::tower.centre + OnCircle(heading, 13), heading + 180);
        const Vector3 tread = treadAt(heading + 25);
        EXPECT_TRUE(ann.WalkTo(tread, 20s))
            << "from " << heading << " to " << tread.ToText() << ", stopped at " << ann.Position().ToText();
    }

    Stand(ann, plan::tower.centre + OnCircle(45, 13), 225);
    ann.The<FreeLookCamera>().TurnTo(225);
    day.Pass(1s);
    const Vector3 tread = treadAt(70);
    ann.ClickAt(tread);
    day.Pass(20s);
    // On the ramp, if not on the tread itself: a click on the railing means the tread just inside it.
    EXPECT_LT(Distance(ann.Position(), tread), 1.8F) << ann.Position().ToText();
    EXPECT_NEAR(ann.Position().y, tread.y, 0.5F) << ann.Position().ToText();
}

TEST(Movement, AClickLeadsOutOfAGapTooNarrowForPaths) {
    OpenDay day;
    auto& ann = day.Join("Ann");
    // Between the building and its flower beds.
    for (const float east : {-4.0F, -2.5F, -1.0F, 0.5F, 2.0F}) {
        Stand(ann, plan::buildingA.At(east, 9.42F), 0);
        EXPECT_TRUE(ann.WalkTo(plan::buildingA.At(east - 5, 14), 8s))
            << east << ": " << ann.Position().ToText();
    }
}

TEST(Movement, TheCameraRisesOverAWallRatherThanCrowdTheAvatar) {
    OpenDay day;
    auto& ann = day.Join("Ann");
    Stand(ann, plan::buildingA.At(-4, 7.4F).WithY(2.5F), 180);
    EXPECT_GT(Distance(ann.Do(Camera::Main)->object().Position(), ann.Position()), 3);

    // Beside the high end of the stairs' flank, with the camera looking over it: too tall to rise over.
    for (const plan::Place* building : {&plan::buildingA, &plan::buildingB}) {
        const float hand = building == &plan::buildingA ? 1 : -1;
        Stand(ann, building->At(hand * -5, 5.6F), 180);
        day.Pass(1.5s);
        const Vector3 eye = ann.Do(Camera::Main)->object().Position();
        const Vector3 head = ann.Position() + Vector3::up * 1.1F;
        EXPECT_GT(Distance(eye, head), 2.5F) << building->name;
        EXPECT_FALSE(ann.Do([&] {
            return Physics::RayCast({eye, (head - eye).Normalized()}, Distance(eye, head), MaskOf(0),
                                    TriggerRule::Ignore);
        })) << building->name;
    }
}

TEST(Movement, TheCameraStaysOutOfTreeCrowns) {
    OpenDay day;
    auto& ann = day.Join("Ann");
    constexpr float behind = 5.7F;  // Where the orbit camera sits, seen from above, at its usual distance.
    const auto trunks = ann.Do([] {
        std::vector<Bounds> found;
        for (Collider* collider :
             Physics::OverlapSphere({}, 120, MaskOf(defaultLayer), TriggerRule::Ignore)) {
            const Bounds bounds = collider->WorldBounds();
            if (std::abs(bounds.Size().x - 0.45F) < 0.02F && std::abs(bounds.Size().y - 1.3F) < 0.02F)
                found.push_back(bounds);
        }
        return found;
    });
    // How many times, of up to `wanted`, the avatar stood with the camera backing towards that tree.
    const auto backTowards = [&](Vector3 foot, int wanted) {
        int seen = 0;
        for (float heading = 0; heading < 360 && seen < wanted; heading += 45) {
            const Vector3 stand = foot + Quaternion::Yaw(heading) * Vector3::forward * behind;
            // Only where nothing else stands between the avatar and the tree, so that the crown alone is in
            // the way.
            const bool open = ann.Do([&] {
                const Vector3 head = stand + Vector3::up * 1.1F;
                const Vector3 crown = foot + Vector3::up * 3;
                return Physics::OverlapSphere(head, 1, MaskOf(defaultLayer), TriggerRule::Ignore).empty() &&
                       !Physics::RayCast({head, (crown - head).Normalized()}, Distance(head, crown) + 3,
                                         MaskOf(defaultLayer), TriggerRule::Ignore) &&
                       Physics::RayCast({head, Vector3::down}, 1.5F, MaskOf(defaultLayer),
                                        TriggerRule::Ignore);
            });
            if (!open) continue;
            Stand(ann, stand, heading);
            ann.The<FreeLookCamera>().TurnTo(heading);
            day.Pass(1.5s);
            if (Distance(ann.Position().WithY(0), stand.WithY(0)) > 0.3F) continue;
            ++seen;
            const Vector3 eye = ann.Do(Camera::Main)->object().Position();
            const bool inCrown =
                Distance(eye.WithY(0), foot.WithY(0)) < 1.2F && eye.y - foot.y > 2.3F && eye.y - foot.y < 5;
            EXPECT_FALSE(inCrown) << "tree at " << foot.ToText() << ", eye at " << eye.ToText();
        }
        return seen;
    };
    int seen = 0;
    for (const Bounds& trunk : trunks) seen += backTowards(trunk.Centre().WithY(trunk.min.y), 4 - seen);
    EXPECT_GE(seen, 4);
    // The trees with golden apples are props, not scenery.
    for (const Vector3 foot : plan::shakeableTrees) EXPECT_GE(backTowards(foot, 1), 1) << foot.ToText();
}

TEST(Movement, TheCameraDoesNotBackBehindAPortalsGlow) {
    OpenDay day;
    auto& ann = day.Join("Ann");
    // Each stands before the seats or the wall, with about 2 m behind it where a lens fits.
    for (const Spot& portal : {dungeonExit, arenaExit}) {
        Stand(ann, portal.Offset({0, 0, 1.6F}).position, portal.yaw);
        day.Pass(1.5s);
        const auto local = [&](Vector3 point) {
            return Quaternion::Yaw(-portal.yaw) * (point - portal.position);
        };
        const Vector3 eye = local(ann.Do(Camera::Main)->object().Position());
        const Vector3 head = local(ann.Position() + Vector3::up * 1.1F);
        // Where the line of sight passes the glowing pane, 0.3 m behind the posts; 4 m wide, 3.6 m high.
        constexpr float pane = -0.3F;
        if (eye.z >= pane) continue;
        const Vector3 crossing = Lerp(head, eye, (head.z - pane) / (head.z - eye.z));
        EXPECT_FALSE(std::abs(crossing.x) < 2 && crossing.y < 3.6F)
            << portal.position.ToText() << ": eye at " << eye.ToText() << " from the portal";
    }
}

TEST(Movement, TheCameraStaysOutOfWhatHangsAtItsHeight) {
    struct Hanging {
        const char* name;
        const char* key;
        float yaw;
        Vector2 halfSize;
        Vector3 centre;  ///< Of the rectangle that it fills, across z.
        Vector3 start;   ///< Where the avatar begins to walk, with the camera following at its height.
        bool upright;
    };
    // The Film Arts banner at the hub's edge, whose cloth hangs beside the post, and the flags past the gate.
    const Vector3 cloth = OnCircle(145, 11) + Vector3{0.56F, 3.17F, 0};
    const Vector3 flags{0, 4.43F, 43};
    const Hanging hangings[] = {
        // From the middle of the hub towards the camera, which backs through the cloth.
        {"the banner", "s", -35, {0.42F, 0.95F}, cloth, {1.7F, 0, -1.5F}, true},
        {"the banner", "s", -35, {0.42F, 0.95F}, cloth, {2, 0, -1.5F}, true},
        // North through the gate, with the camera following.
        {"the bunting", "w", 0, {3.3F, 0.47F}, flags, {0, 0, 40}, false},
        {"the bunting", "w", 0, {3.3F, 0.47F}, flags, {1, 0, 40}, true},
    };
    for (const Hanging& hanging : hangings) {
        OpenDay day;
        auto& ann = day.Join(
            "Ann", hanging.upright ? VisitOptions{.settings = {{"platform", "android"}}, .screen = {540, 960}}
                                   : VisitOptions{});
        const Vector3 middle = hanging.centre;
        const auto crosses = [&](Vector3 from, Vector3 to) {
            if ((from.z - middle.z) * (to.z - middle.z) > 0) return false;
            const Vector3 at = Lerp(from, to, (from.z - middle.z) / (from.z - to.z));
            return std::abs(at.x - middle.x) < hanging.halfSize.x &&
                   std::abs(at.y - middle.y) < hanging.halfSize.y;
        };
        Stand(ann, hanging.start, hanging.yaw);
        day.Pass(1.5s);
        Vector3 eye = ann.Do(Camera::Main)->object().Position();
        ann.hands.KeyDown(hanging.key);
        for (int frame = 0; frame < 60; ++frame) {
            day.Pass(0.05s);
            const Vector3 last = std::exchange(eye, ann.Do(Camera::Main)->object().Position());
            const Vector3 head = ann.Position() + Vector3::up * 1.1F;
            EXPECT_FALSE(crosses(last, eye) || crosses(head, eye))
                << hanging.name << ": avatar at " << ann.Position().ToText() << ", eye at " << eye.ToText();
        }
    }
}

// Walking beneath the flags over the street, away from the camera and towards it, on desktop and on a phone,
// whose camera keeps its heading: the camera rides under them rather than being pulled in to the avatar.
TEST(Movement, TheCameraIsNotHeldInByTheStreetBunting) {
    struct Walk {
        const char* key;
        Vector3 start;
        bool phone;
    };
    const Walk walks[] = {
        {"w", {0, 0, 60}, false}, {"s", {0, 0, 36}, false}, {"w", {0, 0, 60}, true}, {"s", {0, 0, 36}, true}};
    for (const Walk& walk : walks) {
        OpenDay day;
        auto& ann = day.Join(
            "Ann", walk.phone ? VisitOptions{.settings = {{"platform", "android"}}, .screen = {540, 960}}
                              : VisitOptions{});
        Stand(ann, walk.start, 180);  // Facing north, with the camera behind.
        day.Pass(1.5s);
        const auto eyeDistance = [&] {
            return Distance(ann.Do(Camera::Main)->object().Position(), ann.Position() + Vector3::up * 1.1F);
        };
        const float usual = eyeDistance();
        float nearest = usual;
        ann.hands.KeyDown(walk.key);
        // Four seconds take it under both strings of flags, at z = 54 and z = 43.
        for (int frame = 0; frame < 80; ++frame) {
            day.Pass(0.05s);
            nearest = std::min(nearest, eyeDistance());
        }
        const float end = ann.Position().z;
        EXPECT_TRUE(walk.key[0] == 'w' ? end > 30 && end < 42 : end > 55 && end < 66)
            << "passed only one string, to z = " << end;
        EXPECT_GT(nearest, usual * 0.85F) << walk.key << (walk.phone ? " on a phone" : " on desktop");
    }
}

/// The smallest drawn or solid thing whose box holds that point, as that visitor has it.
Bounds ThingAt(Visitor& visitor, Vector3 point) {
    return visitor.Do([&] {
        std::vector<Bounds> boxes;
        for (const Renderer* renderer : Renderer::AllEnabled()) boxes.push_back(renderer->WorldBounds());
        for (const Collider* collider : Physics::OverlapSphere(point, 0.1F, MaskOf(defaultLayer)))
            boxes.push_back(collider->WorldBounds());
        std::erase_if(boxes, [&](const Bounds& box) { return !box.Contains(point); });
        return *std::ranges::min_element(boxes, {}, [](const Bounds& box) { return box.Size().Length(); });
    });
}

/// Whether the thing hides a third or more of the picture, away from its edges, in front of the avatar.
bool FillsTheView(Visitor& visitor, const Bounds& thing) {
    return visitor.Do([&] {
        const Camera& camera = *Camera::Main();
        const Vector2 size = camera.PixelSize();
        const float avatar = Distance(camera.object().Position(), LocalPlayerPosition() + Vector3::up);
        int hidden = 0;
        for (float x = 0.2F; x < 0.85F; x += 0.15F) {
            for (float y = 0.2F; y < 0.85F; y += 0.15F) {
                const Ray ray = camera.ScreenPointToRay({x * size.x, y * size.y});
                for (float ahead = 0; ahead < avatar; ahead += 0.05F) {
                    if (!thing.Contains(ray.At(ahead))) continue;
                    ++hidden;
                    break;
                }
            }
        }
        return hidden * 3 >= 25;
    });
}

// A pillar of the dungeon, a lamp post by Clock Square, the balloons of their stand and the well, each a few
// metres behind the avatar, where the camera would back to: it comes in front of them rather than show them
// from up close. On an upright phone a pillar fills the narrow picture from nearly three metres away.
TEST(Movement, TheCameraComesInFrontOfWhatWouldStandJustBeforeItsLens) {
    struct Case {
        const char* name;
        Vector3 thing;  ///< A point inside it.
        float behind;   ///< Metres from it to the avatar, which faces away.
        float yaw;
        bool phone;
    };
    const Case cases[] = {
        {"a pillar", {-8, -28, 0}, 5, 90, false},
        {"a pillar", {-8, -28, 0}, 5, 90, true},
        {"a lamp post", {3, 1, -36}, 5, 0, false},
        {"a lamp post", {3, 1, -36}, 7, 0, true},
        {"the balloon stand", plan::nooks[1].position + Vector3::up * 2, 5, plan::nooks[1].yaw, false},
        // Where one lands from the dungeon, looking away from the well.
        {"the well", well.position + Vector3::up * 2, 4.2F, well.yaw, false},
        {"the well", well.position + Vector3::up * 2, 4.2F, well.yaw, true},
    };
    for (const Case& test : cases) {
        OpenDay day;
        auto& ann = day.Join(
            "Ann", test.phone ? VisitOptions{.settings = {{"platform", "android"}}, .screen = {540, 960}}
                              : VisitOptions{});
        const Vector3 foot = test.thing.WithY(
            ann.Do([&] { return Physics::RayCast({test.thing, Vector3::down}, 5)->point.y; }));
        Stand(ann, foot + Quaternion::Yaw(test.yaw) * Vector3::forward * test.behind, test.yaw);
        ann.The<FreeLookCamera>().TurnTo(test.yaw);
        day.Pass(1.5s);
        const Bounds thing = ThingAt(ann, test.thing);
        for (int look = 0; look < 10; ++look, day.Pass(0.1s)) {
            const Vector3 eye = ann.Do(Camera::Main)->object().Position();
            EXPECT_FALSE(FillsTheView(ann, thing))
                << test.name << (test.phone ? " on a phone" : "") << ", eye at " << eye.ToText();
            EXPECT_GT(Distance(eye, ann.Position() + Vector3::up * 1.1F), 1.5F) << test.name;
        }
    }
}

/// How many of the avatar's knees, middle and head the main camera cannot see for something solid, a camera
/// screen, scenery drawn across the line of sight, or a thing of a person's size drawn on its own; and
/// whether the lens is inside something solid.
struct Sight {
    int hidden = 0;
    bool inside = false;
    std::string by;
};

bool SegmentMeetsBox(const Bounds& box, Vector3 from, Vector3 to) {
    const std::array<std::array<float, 4>, 3> axes{{
        {box.min.x, box.max.x, from.x, to.x - from.x},
        {box.min.y, box.max.y, from.y, to.y - from.y},
        {box.min.z, box.max.z, from.z, to.z - from.z},
    }};
    float enter = 0;
    float leave = 1;
    for (const auto& [lowest, highest, start, run] : axes) {
        if (std::abs(run) < 1e-6F) {
            if (start < lowest || start > highest) return false;
            continue;
        }
        enter = std::max(enter, std::min((lowest - start) / run, (highest - start) / run));
        leave = std::min(leave, std::max((lowest - start) / run, (highest - start) / run));
    }
    return enter <= leave;
}

/// Where the segment first passes through a triangle of that mesh, as a share of its length.
std::optional<float> CrossesMesh(const Mesh& mesh, const Matrix4& toWorld, Vector3 from, Vector3 to) {
    const Matrix4 toLocal = toWorld.Inverse();
    const Vector3 start = toLocal.TransformPoint(from);
    const Vector3 run = toLocal.TransformPoint(to) - start;
    std::optional<float> first;
    for (std::size_t corner = 0; corner + 2 < mesh.indices.size(); corner += 3) {
        const Vector3 a = mesh.vertices[mesh.indices[corner]].position;
        const Vector3 edge1 = mesh.vertices[mesh.indices[corner + 1]].position - a;
        const Vector3 edge2 = mesh.vertices[mesh.indices[corner + 2]].position - a;
        const Vector3 across = Cross(run, edge2);
        const float det = Dot(edge1, across);
        if (std::abs(det) < 1e-9F) continue;
        const Vector3 offset = start - a;
        const float u = Dot(offset, across) / det;
        if (u < 0 || u > 1) continue;
        const Vector3 up = Cross(offset, edge1);
        const float v = Dot(run, up) / det;
        if (v < 0 || u + v > 1) continue;
        const float share = Dot(edge2, up) / det;
        if (share >= 0 && share <= 1 && (!first || share < *first)) first = share;
    }
    return first;
}

/// The scenery drawn across the segment, such as a roof or a rock that nothing solid stands in: its name, or
/// nothing.
std::string DrawnAcross(const Camera& camera, const SceneObject& avatar, Vector3 from, Vector3 to) {
    for (const Renderer* renderer : Renderer::AllEnabled()) {
        const auto* model =
            typeid(*renderer) == typeid(MeshRenderer) ? static_cast<const MeshRenderer*>(renderer) : nullptr;
        if (!model || !model->mesh || model->IsLeftOut() ||
            !MaskHas(camera.cullingMask, model->object().Layer()) || model->object().IsInside(avatar))
            continue;
        if (!SegmentMeetsBox(model->WorldBounds(), from, to)) continue;
        if (CrossesMesh(*model->mesh, model->object().WorldMatrix(), from, to)) return model->object().name;
    }
    return "";
}

Sight SightOfTheAvatar(Visitor& visitor) {
    return visitor.Do([&] {
        const Camera& camera = *Camera::Main();
        const Vector3 eye = camera.object().Position();
        const SceneObject& avatar = Player::localPlayer->object();
        std::vector<std::pair<Bounds, std::string>> drawn;
        for (const Renderer* renderer : Renderer::AllEnabled()) {
            const bool model =
                typeid(*renderer) == typeid(MeshRenderer) || typeid(*renderer) == typeid(SkinnedMeshRenderer);
            if (!model || renderer->IsLeftOut() || !MaskHas(camera.cullingMask, renderer->object().Layer()) ||
                renderer->object().IsInside(avatar))
                continue;
            const Bounds box = renderer->WorldBounds();
            if (box.Size().x < 3 && box.Size().z < 3) drawn.emplace_back(box, renderer->object().name);
        }
        Sight sight;
        const LayerMask solid = MaskOf(defaultLayer, cameraOnlyLayer);
        for (const Collider* collider : Physics::OverlapSphere(eye, 0.05F, solid, TriggerRule::Ignore)) {
            sight.inside = true;
            sight.by += " inside " + collider->object().name;
        }
        for (const float height : {0.4F, 1.1F, 1.7F}) {
            const Vector3 part = LocalPlayerPosition() + Vector3::up * height;
            const float length = Distance(eye, part) - 0.3F;
            const Ray ray{eye, (part - eye).Normalized()};
            std::string by;
            if (const auto hit = Physics::RayCast(ray, length, solid, TriggerRule::Ignore))
                by = hit->collider->object().name;
            // A roof or a rock is only drawn: nothing solid tells where it is.
            if (by.empty()) by = DrawnAcross(camera, avatar, eye, ray.At(length));
            for (const auto& [box, name] : drawn) {
                for (float ahead = 0; by.empty() && ahead < length; ahead += 0.05F) {
                    if (box.Contains(ray.At(ahead))) by = name;
                }
            }
            if (by.empty()) continue;
            ++sight.hidden;
            sight.by += " " + by;
        }
        return sight;
    });
}

// Where the camera once lost the avatar, standing and facing that way: dungeon pillars a step behind it, just
// beside it and halfway to the lens, the tower top's flagpole, lamp posts on Clock Square, roofs and rocks,
// which are only drawn, and what the lens rests against. In each, on a wide screen and an upright phone, the
// lens keeps out of what is solid and sees two of the avatar's knees, middle and head.
TEST(Movement, TheAvatarStaysInSightFromEachPlaceAndHeading) {
    struct Case {
        const char* name;
        Vector3 place;
        float yaw;
    };
    const Case cases[] = {
        {"a pillar a step behind", {-6, -30, 0}, 90},
        {"a pillar by the avatar", {9, -30, 0}, 90},
        {"a pillar halfway", {-3, -30, 0}, 90},
        {"the flagpole", {59.7F, 14.5F, -50.9F}, 180},
        {"the flagpole", {63.9F, 14.5F, -50.5F}, 270},
        {"a lamp post", {7, 0, -46}, 270},
        {"a lamp post", {-8.1F, 0, -46.5F}, 180},
        {"a lamp post", {4, 0, -52}, 270},
        {"a lamp post", {7.2F, 0, -52}, 90},
        {"a lamp post", {10, 0, -46}, 90},
        {"a lamp post", {7.1F, 0, -31}, 90},
        // Before a cottage south of Clock Square, facing away, with the camera over its roof and its porch's;
        // just inside the grotto, with the camera behind among the stones of its arch.
        {"a cottage's roof", {-8, 0, -67.2F}, 0},
        {"the porch roof", {-8, 0, -66.8F}, 45},
        {"the grotto's arch", {-62, 0, -32}, 180},
        // With the lens resting above a boulder in the grotto, its lines to the avatar pass just beside the
        // rock; and by trees east of Clock Square and in the grove, whose leaves are drawn past the box
        // that keeps the camera out of their crowns.
        {"a boulder in the grotto", {-63, 0, -46}, 0},
        {"a crown by Clock Square", {10, 0, -46}, 0},
        {"a crown by Clock Square", {10, 0, -46}, 270},
        {"a crown by Clock Square", {10, 0, -46}, 315},
        {"a crown in the grove", {-66, 0, 44}, 0},
        {"a crown in the grove", {-60, 0, 38}, 270},
        {"a crown in the grove", {-72, 0, 44}, 180},
    };
    for (const bool phone : {false, true}) {
        OpenDay day;
        auto& ann =
            day.Join("Ann", phone ? VisitOptions{.settings = {{"platform", "android"}}, .screen = {540, 960}}
                                  : VisitOptions{});
        for (const Case& test : cases) {
            Stand(ann, test.place, test.yaw);
            ann.The<FreeLookCamera>().TurnTo(test.yaw);
            day.Pass(1.5s);
            for (int look = 0; look < 5; ++look, day.Pass(0.1s)) {
                const Sight sight = SightOfTheAvatar(ann);
                EXPECT_TRUE(sight.hidden <= 1 && !sight.inside)
                    << test.name << " at " << test.place.ToText() << (phone ? " on a phone" : "") << ":"
                    << sight.by;
            }
        }
    }
}

TEST(Movement, DashesOnceInTheAirAndOnlyInDashShoes) {
    OpenDay day;
    auto& ann = day.Join("Ann");
    const auto leap = [&] {
        Stand(ann, openLawn, 90);
        for (int press = 0; press < 3; ++press) {
            ann.hands.PressKey("space");
            day.Pass(0.12s);
        }
        day.Pass(2s);
        return ann.Position().x - openLawn.x;
    };
    EXPECT_NEAR(leap(), 0, 0.01F);
    Equip(ann, "dashshoes");
    EXPECT_NEAR(leap(), 6, 1.5F);
}

TEST(Movement, ASkaterWinsOneHelmetAgainstAWallAndTheOtherOffTheTower) {
    OpenDay day;
    auto& ann = day.Join("Ann");
    const auto hasWon = [&](const char* id) {
        return ann.Do([&] { return Service<WardrobeCatalogue>().Find(id)->itemUnlocked; });
    };
    ann.Do([] { CreateObject("Wall").Add<BoxCollider>(Vector3{1, 6, 6}, openLawn + Vector3{12, 0, 0}); });
    Stand(ann, openLawn, 90);
    Equip(ann, "skateboard");
    ann.hands.KeyDown("w");
    day.Pass(1.4s);
    EXPECT_GT(ann.player().rigidbody->velocity.Length(), 8);
    ASSERT_TRUE(day.Await([&] { return ann.player().bailing; }, 2s));
    ann.hands.KeyUp("w");
    day.Pass(2s);
    EXPECT_TRUE(hasWon("skatehelmet"));
    EXPECT_FALSE(hasWon("spacehelmet"));
    EXPECT_THAT(Shown(ann.player()), IsEmpty());
    ann.ClickOn("Continue");

    Stand(ann, plan::towerTop + Vector3{1.2F, 0, 5.4F}, 110);
    Equip(ann, "skateboard");
    ann.hands.KeyDown("w");
    ASSERT_TRUE(day.Await([&] { return ann.player().bailing; }, 4s));
    EXPECT_TRUE(hasWon("spacehelmet"));
}

TEST(Movement, AFallOffTheWorldEndsInTheDungeonWithEmptyHands) {
    OpenDay day;
    auto& ann = day.Join("Ann");
    Equip(ann, "skateboard");
    ann.Teleport(plan::island.At(120, 0));
    ASSERT_TRUE(day.Await([&] { return ann.player().falling; }));
    ASSERT_TRUE(day.Await([&] { return !ann.player().falling && ann.player().isGrounded; }));
    day.Pass(2s);
    EXPECT_TRUE(plan::dungeon.Covers(ann.Position()));
    EXPECT_NEAR(ann.Position().y, plan::dungeonFloor, 1);
    EXPECT_THAT(ann.The<InventoryManager>().equippedItems, IsEmpty());
}

TEST(Movement, AVisitorStoredBelowTheCampusStartsSeenAndMovingAndLandsInTheDungeon) {
    OpenDay day;
    auto& ann = day.Connect(
        "Ann", {.profile = [](ProfileData& profile) { profile.transformPosRot = {{3, -60, -4}, 0}; }});
    ASSERT_TRUE(day.Await([&] { return ann.IsInWorld() && ann.player().rigidbody->useGravity; }));
    ASSERT_TRUE(day.Await([&] { return plan::dungeon.Covers(ann.Position()) && ann.player().isGrounded; }));

    const Vector3 landed = ann.Position();
    ann.hands.KeyDown("w");
    day.Pass(1s);
    ann.hands.KeyUp("w");
    EXPECT_GT(Distance(ann.Position(), landed), 1);
}

TEST(Movement, ThePortalLeadsToAnNpcEvenWhenUsedTwice) {
    OpenDay day;
    auto& ann = day.Join("Ann");
    Stand(ann, openLawn, 0);
    for (int use = 0; use < 2; ++use) {
        ann.Do([&] { ann.player().PortalOutOfHere(); });
        day.Pass(1s);
    }
    ASSERT_TRUE(day.Await([&] { return !ann.player().controllerDisabled; }));
    day.Pass(1s);
    EXPECT_TRUE(ann.IsInWorld());
    EXPECT_TRUE(ann.player().isGrounded);
    EXPECT_GT(Distance(ann.Position(), openLawn), 2);
    EXPECT_EQ(ann.player().portalAnimator->StateName(), "Closed");
}

TEST(Movement, TheLiftCarriesItsRiderUp) {
    OpenDay day;
    auto& ann = day.Join("Ann");
    const SceneObject& lift = *ann.Do([] { return FindObject("Lift"); });
    ASSERT_TRUE(day.Await([&] { return lift.Position().y < 0.1F; }));
    ann.Teleport(lift.Position());
    ASSERT_TRUE(day.Await([&] { return lift.Position().y > 1; }));
    for (int look = 0; look < 40; ++look) {
        day.Pass(0.25s);
        ASSERT_NEAR(ann.Position().y, lift.Position().y, 0.08F);
        ASSERT_TRUE(ann.player().isGrounded);
    }
}

}  // namespace
}  // namespace qs
