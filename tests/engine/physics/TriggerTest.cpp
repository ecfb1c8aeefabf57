/*
 * Trigger events between a zone at the origin and bodies or body-less boxes that cross it, appear
 * in it or are destroyed in it. Each recorder appends "+name" on entering and "-name" on leaving
 * to one string, so a single comparison checks who was told, how often and in which order. The
 * tests move things by hand or by velocity, let frames pass on the peer, and then read the
 * strings.
 */
#include "PhysicsFixture.h"
#include "engine/physics/TriggerListener.h"

namespace qs {
namespace {

struct Recorder : Component, TriggerListener {
    void OnTriggerEnter(Collider& other) override {
        // The name is noted before onEnter runs, because that callback may destroy the other
        // object or the one that holds this recorder.
        heard += "+" + other.object().name;
        if (onEnter) onEnter(other);
    }
    void OnTriggerExit(Collider& other) override { heard += "-" + other.object().name; }

    std::string heard;
    std::function<void(Collider&)> onEnter;
};

class TriggerTest : public PeerTest {
protected:
    TriggerTest() {
        AddGround();
        zone.SetTrigger(true);
    }

    // These members are initialised in this order before the constructor body runs, so the body
    // can already use the zone.
    BoxCollider& zone = AddBox({0, 0.5F, 0}, {2, 2, 2}, "Zone");
    Recorder& atZone = zone.object().Add<Recorder>();
};

TEST_F(TriggerTest, TellsBothCollidersAndTheBodyButNotOfTheFloor) {
    RigidBody& walker = AddWalker({0, 0, -3});
    auto& atBody = walker.object().Add<Recorder>();
    auto& atCapsule = walker.object().FindChild("Capsule")->Add<Recorder>();
    // At speed 3 for 2 s the walker goes from z = -3 to about z = 3, right through the zone.
    walker.velocity = {0, 0, 3};
    peer.Pass(2s);
    EXPECT_EQ(atZone.heard, "+Capsule-Capsule");
    EXPECT_EQ(atBody.heard, "+Zone-Zone");
    EXPECT_EQ(atCapsule.heard, "+Zone-Zone");
}

TEST_F(TriggerTest, ACopyWithoutABodyEntersAndLeavesInEveryWay) {
    const std::vector<std::function<void(SceneObject&)>> departures{
        [](SceneObject& copy) { copy.SetPosition({0, 1, 9}); },
        [](SceneObject& copy) { copy.SetActive(false); },
        [](SceneObject& copy) { copy.SetLocalScale({}); },
        [](SceneObject& copy) { copy.DestroyNow(); },
    };
    for (const auto& depart : departures) {
        SceneObject& copy = AddBox({0, 1, -9}, Vector3::one, "Copy").object();
        peer.Frame();
        copy.SetPosition({0, 1, 0});
        peer.Frame(3);
        depart(copy);
        peer.Frame(3);
        // The exchange also empties the record, so the next way of leaving starts from nothing.
        EXPECT_EQ(std::exchange(atZone.heard, {}), "+Copy-Copy");
    }
}

TEST_F(TriggerTest, StaysOncePerStepUntilTheExit) {
    struct Counter : Component, TriggerListener {
        void OnTriggerStay(Collider&) override { ++steps; }
        int steps = 0;
    };
    auto& counter = zone.object().Add<Counter>();
    SceneObject& walker = AddWalker({}).object();
    // Of these 101 frames 100 count as stays, and the five after the walker has left must add
    // none.
    peer.Frame(101);
    walker.SetPosition({9, 0, 0});
    peer.Frame(5);
    EXPECT_EQ(counter.steps, 100);
}

TEST_F(TriggerTest, APickupThatDestroysItselfIsTakenOnce) {
    int taken = 0;
    atZone.onEnter = [&](Collider&) {
        ++taken;
        zone.object().DestroyNow();
    };
    auto& first = AddWalker({-0.5F, 0, 0}).object().Add<Recorder>();
    auto& second = AddWalker({0.5F, 0, 0}).object().Add<Recorder>();
    peer.Frame(3);
    EXPECT_EQ(taken, 1);
    // Which walker took the pickup is left open, but nobody may hear an enter without its exit.
    for (const Recorder* walker : {&first, &second}) {
        EXPECT_THAT(walker->heard, testing::AnyOf("", "+Zone-Zone"));
    }
}

TEST_F(TriggerTest, AZoneMayDestroyWhatEntersIt) {
    atZone.onEnter = [](Collider& other) { other.Body()->object().DestroyNow(); };
    const Ref<RigidBody> walker = AddWalker({});
    peer.Frame(3);
    EXPECT_FALSE(walker);
    // The exit is still reported with its name, although the walker was destroyed inside the enter
    // callback.
    EXPECT_EQ(atZone.heard, "+Capsule-Capsule");
}

}  // namespace
}  // namespace qs
