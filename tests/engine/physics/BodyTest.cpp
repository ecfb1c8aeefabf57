/*
 * Moves bodies through small scenes and checks where they come to rest or the path they took. Each
 * test builds its scene first, then advances the peer by Frame, Pass or Step, since bodies move
 * only as time passes. Drive is the shared loop for walkers, and gives a position per frame so
 * that a single jolt shows up, not just the end point.
 */
#include "PhysicsFixture.h"

namespace qs {
namespace {

class BodyTest : public PeerTest {
protected:
    /// Where it was after each step of being driven at that level velocity.
    std::vector<Vector3> Drive(RigidBody& body, Vector3 velocity, int steps) {
        std::vector<Vector3> track;
        for (int i = 0; i < steps; ++i) {
            // The body keeps its own vertical speed, so gravity still builds up while it is
            // driven; the y of `velocity` is ignored.
            body.velocity = velocity.WithY(body.velocity.y);
            peer.Frame();
            track.push_back(body.object().Position());
        }
        return track;
    }
};

TEST_F(BodyTest, AWalkerGlidesOverSeamsInFloorsAndWalls) {
    AddGround();  // Flush with the tiles, as paths are with a lawn.
    auto strip = std::make_shared<Mesh>();
    strip->bounds = {{-2, 0, 20}, {2, 0, 40}};
    for (float z = 0; z < 20; ++z) {
        AddBox({0, -0.1F, z}, {4, 0.2F, 1});
        // The wall's inner face is at x = 1, just where a walker of radius 0.25 at x = 0.75
        // touches it. Its pieces join every 2 m.
        AddBox({1.25F, 1, z * 2}, {0.5F, 2, 2});
        for (const Vector2 corner : {Vector2{-2, 0}, {-2, 1}, {2, 1}, {-2, 0}, {2, 1}, {2, 0}}) {
            // Corners are not shared: each triangle gets its own three vertices, so the mesh has
            // an edge at every join. The index is taken before the push, while the size is still
            // that vertex's position.
            strip->indices.push_back(strip->vertices.size());
            strip->vertices.push_back({{corner.x, 0, 20 + z + corner.y}});
        }
    }
    CreateObject("Strip").Add<MeshCollider>(strip);

    for (const float speed : {1.7F, 4.3F, 11.F}) {
        RigidBody& walker = AddWalker({0.75F, 0, 0});
        peer.Pass(0.2s);
        float lastZ = walker.object().Position().z;
        // The x speed of 1 presses the walker against the wall all the way. The step count covers
        // 36 m at 0.02 s a frame, so it crosses the tiles up to about z = 20 and then the mesh,
        // and stops before the wall ends at 39.
        for (const Vector3 place : Drive(walker, {1, 0, speed}, int(36 / speed / 0.02F))) {
            ASSERT_NEAR(place.y, 0, 0.003) << speed << " at " << place.z;
            ASSERT_NEAR(place.x, 0.75, 0.003) << speed << " at " << place.z;
            ASSERT_NEAR(place.z - std::exchange(lastZ, place.z), speed * 0.02, 0.002) << place.z;
        }
        // The next walker runs the same 36 m and would bump into this one.
        walker.object().DestroyNow();
    }
}

TEST_F(BodyTest, AWalkerClimbsSlopesAndStairRampsSteadily) {
    AddGround();
    float x = 0;
    for (const float run : {20.F, 6.F, 4.F}) {
        x += 10;
        AddRamp({x, 0, 2}, {x, 3, 2 + run});
        // The landing's top is at 3 and its near edge at z = 2 + run, which is where the ramp
        // ends.
        AddBox({x, 2.9F, 22 + run}, {3, 0.2F, 40});
        Vector3 last{x, 0, 0};
        for (const Vector3 place : Drive(AddWalker(last), {0, 0, 4}, 450)) {
            // A level step is 4 * 0.02 = 0.08 m, so the walker may lose up to half its pace on the
            // slope but may never stall.
            ASSERT_GT(place.z - last.z, 0.04) << run << " at " << place.z;
            if (place.z < 2 + run) ASSERT_GT(place.y - last.y, -0.002) << run << " at " << place.z;
            last = place;
        }
        EXPECT_NEAR(last.y, 3, 0.005);
    }
}

TEST_F(BodyTest, AFastBodyNeitherPassesThroughThinThingsNorBounces) {
    AddBox({0, -0.05F, 0}, {40, 0.1F, 40});
    AddBox({0, 1, 5}, {10, 2, 0.1F});
    RigidBody& walker = AddWalker({0, 40, 0});
    bool landed = false;
    for (const Vector3 place : Drive(walker, {}, 200)) {
        // Tested before `landed` is updated, so it applies from the frame after touchdown: any
        // rise above 1 cm counts as a bounce.
        if (landed) ASSERT_LT(place.y, 0.01);
        landed |= place.y < 0.005F;
    }
    EXPECT_NEAR(walker.object().Position().y, 0, 0.005);
    // The wall's near face is at 4.95, less the capsule's radius of 0.25. At 30 m/s a frame covers
    // 0.6 m, six times the wall's thickness.
    EXPECT_NEAR(Drive(walker, {0, 0, 30}, 30).back().z, 4.7, 0.02);
}

TEST_F(BodyTest, ARestingBodyFallsWhenItsSupportGoes) {
    const std::vector<std::function<void(BoxCollider&)>> removals{
        [](BoxCollider& floor) { floor.SetEnabled(false); },
        [](BoxCollider& floor) { floor.SetTrigger(true); },
        [](BoxCollider& floor) { floor.object().SetLocalScale({}); },
        [](BoxCollider& floor) { floor.object().SetPosition({500, 0, 0}); },
        [](BoxCollider& floor) { floor.object().Destroy(); },
    };
    for (const auto& remove : removals) {
        BoxCollider& floor = AddGround();
        SceneObject& crate = AddBox({0, 1, 0}, Vector3::one).object();
        crate.Add<RigidBody>().AddTorqueImpulse({0, 0.2F, 0});
        // Long enough for the crate to drop onto the floor and lie still, with its centre at 0.5,
        // before the support goes.
        peer.Pass(4s);
        EXPECT_NEAR(crate.Position().y, 0.5, 0.01);
        remove(floor);
        peer.Pass(1s);
        EXPECT_LT(crate.Position().y, -3);
        // Floors from earlier rounds may stay, as none of them holds anything up here any more;
        // the moved one spans x from 400 to 600.
        crate.DestroyNow();
    }
}

TEST_F(BodyTest, LayersThatDoNotCollideLetEachOtherThrough) {
    AddGround().object().SetLayer(31);
    Physics::SetLayersCollide(31, 10, false);
    SceneObject& ghost = AddWalker({}).object();
    // The collider is on the child, so the layer has to reach the children as well.
    ghost.SetLayerWithChildren(10);
    SceneObject& walker = AddWalker({3, 0, 0}).object();
    // What only the camera keeps out of stops nothing, by default.
    AddBox({6, 1, 0}, {2, 0.2F, 2}, "Crown").object().SetLayer(cameraOnlyLayer);
    SceneObject& faller = AddWalker({6, 1.5F, 0}).object();
    peer.Pass(1s);
    EXPECT_LT(ghost.Position().y, -3);
    EXPECT_NEAR(walker.Position().y, 0, 0.005);
    EXPECT_NEAR(faller.Position().y, 0, 0.005);
}

TEST_F(BodyTest, InterpolationIsEvenWhileTurningAndATeleportIsInstant) {
    RigidBody& body = AddWalker({});
    body.useGravity = false;
    body.interpolate = true;
    body.velocity = {0, 0, 5};
    peer.Frame(2);
    for (int i = 0; i < 30; ++i) {
        const float before = body.object().Position().z;
        body.object().SetRotation(Quaternion::Yaw(float(i)));
        // A step of 7 ms is shorter than the 20 ms physics frame, so most positions seen here are
        // interpolated. At 5 m/s each must advance 0.035 m, even though the rotation is written
        // every time.
        peer.Step(0.007F);
        ASSERT_NEAR(body.object().Position().z - before, 0.035, 1e-3);
    }
    body.object().SetPosition({50, 0, 0});
    peer.Step(0.007F);
    // The body keeps its velocity, so one physics frame of travel, 0.1 m, is allowed; a blend from
    // the old place would be metres off.
    EXPECT_LT(Distance(body.object().Position(), {50, 0, 0}), 0.11);
}

TEST_F(BodyTest, AKinematicPlatformLiftsAndCarriesItsRider) {
    SceneObject& platform = AddBox({0, -0.1F, 0}, {2, 0.2F, 2}).object();
    platform.Add<RigidBody>().kinematic = true;
    SceneObject& rider = AddWalker({}).object();
    const auto move = [&](Vector3 stride) {
        for (int i = 0; i < 100; ++i) {
            platform.SetPosition(platform.Position() + stride);
            peer.Frame();
        }
    };
    peer.Pass(2s);
    move({0, 0.02F, 0});
    // Walkers have no friction, so the platform can lift the rider by contact but needs to be its
    // parent to carry it sideways. The strides add up to 2 m up, then 4 m along and 1 m down.
    rider.SetParent(&platform);
    move({0.04F, -0.01F, 0});
    EXPECT_LT(Distance(rider.Position(), {4, 1, 0}), 0.01);
}

TEST_F(BodyTest, ABalloonFollowsTheHandOnItsString) {
    SceneObject& hand = CreateObject("Hand");
    SceneObject& balloon = CreateObject("Balloon");
    RigidBody& body = balloon.Add<RigidBody>();
    body.mass = 0.05F;
    // Drag takes the swing out of the spring, so that the balloon has settled when the 15 s are
    // over.
    body.drag = 2;
    balloon.Add<ConstantForce>().force = {0, 1, 0};
    balloon.Add<SpringJoint>().anchor = hand;
    hand.SetPosition({3, 0, 0});
    peer.Pass(15s);
    EXPECT_LT(Distance(balloon.Position(), {3, 1, 0}), 0.05);
}

}  // namespace
}  // namespace qs
