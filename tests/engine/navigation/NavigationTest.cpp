/*
 * Bakes a navigation mesh from a small built scene and checks point queries, paths, followers and
 * the cache file. The fixture places the boxes first and bakes last, since a bake reads the
 * scenery as it stands. The follower tests then step frames of 20 ms and compare where the object
 * ends with the goal. The cache test bakes again after it has changed the scenery or the file.
 */
#include "../physics/PhysicsFixture.h"
#include "engine/core/Paths.h"
#include "engine/navigation/NavCache.h"
#include "engine/navigation/Navigation.h"
#include "engine/navigation/PathFollower.h"
#include "support/TempFolder.h"

namespace qs {
namespace {

constexpr Vector3 outside{-9, 0, -6};
constexpr Vector3 upstairs{-4, 3, 10};

/// A house with a door 1.4 m wide and stairs to an upper floor, a solid block, and a dungeon far below.
class NavigationTest : public PeerTest {
protected:
    NavigationTest() {
        AddBox({0, -0.5F, 0}, {40, 1, 40});
        // This wall runs from x -6 to -0.7 and the next from 0.7 to 6, which leaves the door; the
        // box after them closes it above 2.2 m.
        AddBox({-3.35F, 1.5F, 0}, {5.3F, 3, 0.3F});
        AddBox({3.35F, 1.5F, 0}, {5.3F, 3, 0.3F});
        AddBox({0, 2.6F, 0}, {1.4F, 0.8F, 0.3F});
        for (const float x : {-6.F, 6.F}) AddBox({x, 1.5F, 6}, {0.3F, 3, 12});
        AddBox({0, 1.5F, 12}, {12, 3, 0.3F});
        // Ends at height 3 and z 8, just where the upper floor below begins.
        AddRamp({4.8F, 0, 3}, {4.8F, 3, 8}, 1.6F);
        AddBox({0, 2.9F, 10}, {12, 0.2F, 4});
        AddBox({12, 2, -12}, {4, 4, 4});
        AddBox({0, -30.5F, 0}, {10, 1, 10});
        navigation.Bake();
    }

    // Initialized before the constructor's body, which already bakes with it.
    Navigation& navigation = Service<Navigation>();
};

TEST_F(NavigationTest, FindsTheNearestPointOnEachLevel) {
    // The first two points lie above each other, 3 m apart, so an answer from the wrong level
    // fails by far.
    for (const Vector3 floor : {upstairs, upstairs.WithY(0), Vector3{1, -30, 1}}) {
        EXPECT_LT(Distance(navigation.NearestPoint(floor + Vector3::up * 0.5F).value(), floor), 0.11);
    }
    // The middle of the block is 2 m from its sides, so a result nearer than that would lie inside
    // it.
    EXPECT_GT(Distance(navigation.NearestPoint({12, 0, -12}).value(), {12, 0, -12}), 2) << "inside the block";
    EXPECT_FALSE(navigation.NearestPoint({500, 0, 0}));
}

TEST_F(NavigationTest, APathToWhereOneCannotGoEndsAsNearAsItCan) {
    EXPECT_TRUE(navigation.FindPath(outside, upstairs).complete);
    const NavPath path = navigation.FindPath(outside, {12, 4, -12});
    EXPECT_FALSE(path.complete);
    // On the ground beside the block the distance to its middle is 2 m at a side and 2.83 m at a
    // corner; the rest is allowance.
    EXPECT_LT(Distance(path.corners.back(), {12, 0, -12}), 3.6);
}

TEST_F(NavigationTest, AFollowerWalksItsObjectUpstairs) {
    auto& follower = CreateObject("NPC").Add<PathFollower>();
    // A metre above the ground; the follower must have settled on it by the check below.
    follower.Teleport(outside.WithY(1));
    follower.isStopped = true;
    follower.SetDestination(upstairs);
    EXPECT_TRUE(follower.IsPathPending());
    peer.Pass(1s);
    EXPECT_FALSE(follower.IsPathPending());
    EXPECT_LT(Distance(follower.object().Position(), outside), 0.001);
    // Measured along the path through the door and up the ramp. The straight line would be about
    // 17 m.
    EXPECT_GT(follower.RemainingDistance(), 28);

    follower.isStopped = false;
    for (int i = 0; i < 1000; ++i) {
        peer.Frame();
        const Vector3 chest = follower.object().Position() + Vector3::up * 0.6F;
        // A small sphere at chest height that touches anything means that the follower went
        // through a wall or the stairs.
        ASSERT_TRUE(Physics::OverlapSphere(chest, 0.1F).empty()) << chest.ToText();
    }
    EXPECT_TRUE(follower.ReachedEndOfPath());
    EXPECT_LT(Distance(follower.object().Position(), upstairs), 0.16);
}

TEST_F(NavigationTest, AFollowerSteersABodyUpstairsAndBack) {
    RigidBody& body = AddWalker(outside);
    auto& follower = body.object().Add<PathFollower>();
    // The follower now only says where to go, and the loop hands its wish to the body.
    follower.movesObject = false;
    follower.maxSpeed = 4.5F;
    for (const Vector3 goal : {upstairs, outside}) {
        follower.SetDestination(goal);
        // At most 10 seconds, or 45 m at full speed. ReachedEndOfPath has to turn false with the
        // new goal, or the way back would end before its first step.
        for (int i = 0; i < 500 && !follower.ReachedEndOfPath(); ++i) {
            // Keeps a fall going but drops any upward speed.
            body.velocity = follower.DesiredVelocity().WithY(std::min(body.velocity.y, 0.F));
            peer.Frame();
        }
        EXPECT_LT(Distance(body.object().Position(), goal), 0.2) << body.object().Position().ToText();
    }
}

TEST_F(NavigationTest, TheCacheIsUsedOnlyWhenWholeAndOfTheSameScenery) {
    const TempFolder folder;
    const auto file = folder.path / "campus.nav";
    // Computed anew at each call, so it follows the crate when that moves.
    const auto key = [] { return NavCache::KeyOf(NavGeometry::FromScene(MaskOf(defaultLayer)), {}); };

    // A bake would give a mesh, so an empty one shows that the file was believed.
    SceneObject& crate = AddBox({-15, 1, 0}, {2, 2, 2}).object();
    NavCache::Write(file, key(), {});
    navigation.Bake({}, file);
    EXPECT_FALSE(navigation.NearestPoint(outside));

    // The crate is 2 m wide and now fills the door of 1.4 m. The key no longer matches, so a real
    // bake replaces the empty mesh, and no path leads into the house.
    crate.SetPosition({0, 1, 0});
    navigation.Bake({}, file);
    EXPECT_TRUE(navigation.NearestPoint(outside));
    EXPECT_FALSE(navigation.FindPath(outside, upstairs).complete);
    EXPECT_TRUE(NavCache::Read(file, key()));

    std::string bytes = ReadFile(file).value();
    // One flipped bit in the middle is enough for the file to be refused, although the key still
    // fits.
    bytes[bytes.size() / 2] ^= 1;
    WriteFile(file, bytes);
    EXPECT_FALSE(NavCache::Read(file, key()));
}

}  // namespace
}  // namespace qs
