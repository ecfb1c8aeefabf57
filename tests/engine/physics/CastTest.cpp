/*
 * Casts rays and spheres at scenes of known geometry and compares the hit with one worked out by
 * hand. Queries are made straight after the scene is built or changed, with no frame run between,
 * so they must see the current state of objects and colliders. The cases cover filtering by layer,
 * trigger and range, precision, turned boxes and scaled parents.
 */
#include "PhysicsFixture.h"

namespace qs {
namespace {

using CastTest = PeerTest;
using testing::ElementsAre;
using testing::IsEmpty;

TEST_F(CastTest, HitsTheNearestColliderThatTheMaskAndRuleAllow) {
    AddGround();
    AddBox({0, 2, 0}, Vector3::one, "Zone").SetTrigger(true);
    AddBox({0, 4, 0}, Vector3::one, "Ignored").object().SetLayer(ignoreRaysLayer);
    AddBox({0, 3, 0}, Vector3::one * 0.8F, "Camera only").object().SetLayer(cameraOnlyLayer);
    // The ray starts inside this box, and no cast below may report it.
    AddBox({0, 10, 0}, Vector3::one, "Around the start");
    const Ray down{{0, 10, 0}, Vector3::down};
    const auto name = [](const std::optional<CastHit>& hit) {
        return hit ? hit->collider->object().name : "";
    };

    EXPECT_EQ(name(Physics::RayCast(down)), "Zone");
    EXPECT_EQ(name(Physics::RayCast(down, 20, allLayers)), "Ignored");
    EXPECT_EQ(name(Physics::RayCast(down, 20, MaskOf(cameraOnlyLayer))), "Camera only");
    EXPECT_EQ(name(Physics::RayCast(down, 20, rayLayers, TriggerRule::Ignore)), "Ground");
    // The ray ends at y = 3, short of the zone's top at 2.5.
    EXPECT_EQ(name(Physics::RayCast(down, 7)), "");
    EXPECT_EQ(name(Physics::RayCast({{0.55F, 10, 0}, Vector3::down})), "Ground");
    // At x = 0.55 a ray passes the boxes, whose sides are at 0.5, but a sphere of radius 0.1
    // reaches in to 0.45.
    EXPECT_EQ(name(Physics::SphereCast({{0.55F, 10, 0}, Vector3::down}, 0.1F)), "Zone");
}

TEST_F(CastTest, IsExactOnAHugeBoxAndOnARamp) {
    AddGround();
    AddRamp({0, 0, 0}, {0, 3, 4});
    const auto far = Physics::RayCast({{70, 10, -33}, Vector3{1, -1, 0}.Normalized()});
    ASSERT_TRUE(far);
    EXPECT_LT(Distance(far->point, {80, 0, -33}), 0.001);
    EXPECT_LT(Distance(far->normal, Vector3::up), 0.001);

    const auto ramp = Physics::SphereCast({{0, 5, 2}, Vector3::down}, 0.2F, 10);
    ASSERT_TRUE(ramp);
    // The ramp's surface is at y = 1.5 where z = 2. On this 3-4-5 slope the sphere touches when
    // its centre is 0.2 / 0.8 = 0.25 above that, at 1.75, so it has travelled 5 - 1.75.
    EXPECT_NEAR(ramp->distance, 3.25, 0.003);
    EXPECT_LT(Distance(ramp->normal, {0, 0.8F, -0.6F}), 0.001);
}

// A rock turned on the spot, and rays from a lens that rests above it to an avatar's knees, middle and
// head beyond its edge, which pass a few tenths of a metre beside it; and rays that go through it.
TEST_F(CastTest, ARayFromBesideATurnedBoxMeetsItOnlyWhereItGoesThrough) {
    SceneObject& rock = AddBox({-64.25F, 1.55F, -49.74F}, {3.58F, 3.1F, 3.58F}).object();
    rock.SetRotation(Quaternion::Yaw(193));
    struct Case {
        Vector3 from;
        Vector3 to;
        bool meets;
    };
    const Vector3 lens{-63, 3.68F, -48.32F};
    const Case cases[] = {
        {lens, {-63, 0.65F, -46.17F}, false}, {lens, {-63, 1.33F, -46.2F}, false},
        {lens, {-63, 1.9F, -46.23F}, false},  {lens, {-63, 2, -48.32F}, true},
        {lens, {-66, 2, -51}, true},          {{-63, 2, -44}, {-66, 1, -51}, true},
    };
    for (const Case& test : cases) {
        const Vector3 way = (test.to - test.from).Normalized();
        // The range stops at the target, so a box behind it would not count as met.
        const auto hit = Physics::RayCast({test.from, way}, Distance(test.from, test.to));
        EXPECT_EQ(hit.has_value(), test.meets) << test.from.ToText() << " to " << test.to.ToText();
        if (!hit) continue;
        // The hit point is pushed 1 cm in against the normal and taken into the rock's own frame,
        // where the turn drops out and the half sizes bound it. A point off the surface, or a
        // normal facing the wrong way, lands outside.
        const Vector3 inside = rock.WorldMatrix().Inverse().TransformPoint(hit->point - hit->normal * 0.01F);
        EXPECT_TRUE(Bounds({-1.79F, -1.55F, -1.79F}, {1.79F, 1.55F, 1.79F}).Contains(inside))
            << hit->point.ToText();
    }
}

TEST_F(CastTest, SeesChangesMadeEarlierInTheFrame) {
    SceneObject& parent = CreateObject("Parent");
    auto& ball = parent.AddChild("Ball", {1, 0, 0}).Add<SphereCollider>(0.5F);
    EXPECT_THAT(Physics::OverlapSphere({1, 0, 0}, 0.1F), ElementsAre(&ball));
    // This is inside the ball's bounding box but about 0.64 from its centre, more than the two
    // radii together, 0.6.
    EXPECT_THAT(Physics::OverlapSphere({1.45F, 0.45F, 0}, 0.1F), IsEmpty());

    parent.SetLocalScale({});
    EXPECT_THAT(Physics::OverlapSphere({}, 5), IsEmpty());
    parent.SetLocalScale(Vector3::one * 4);
    // The parent's scale moves the ball's centre to x = 4 and makes its radius 2, so it just
    // reaches 6.
    EXPECT_THAT(Physics::OverlapSphere({6, 0, 0}, 0.1F), ElementsAre(&ball));
    ball.SetRadius(0.1F);
    // The new radius is scaled as well: 0.1 * 4 = 0.4, so the ball ends at x = 4.4.
    EXPECT_THAT(Physics::OverlapSphere({6, 0, 0}, 0.1F), IsEmpty());
}

}  // namespace
}  // namespace qs
