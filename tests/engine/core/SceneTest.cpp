/*
 * Checks how scene objects live: the order of component hooks, routines and their waits, events
 * whose listeners change during a raise, tweens, scene loading, placement under a parent, and
 * values kept per peer. Probes write their hooks into one story string owned by the fixture, and
 * tests compare it with the expected order. Simulated time moves through peer.Frame and peer.Pass,
 * at 50 frames a second.
 */
#include "engine/core/Time.h"
#include "engine/core/Tween.h"
#include "support/TestPeer.h"

namespace qs {
namespace {

using testing::HasSubstr;

struct Probe : Component {
    static inline StaticEvent<int> OnPing;

    std::string* story = nullptr;
    std::string name;
    Action onFrame;

    void Tell(const std::string& what) { *story += name + "." + what + " "; }
    void Pinged(int value) { Tell(std::to_string(value)); }
    void OnCreate() override { Tell("create"); }
    void OnEnable() override {
        Tell("enable");
        // Made anew at each enable, because the listening ends with the disable: a ping raised
        // while the object is inactive goes unheard, and after a second enable a ping still
        // arrives once.
        Listen(OnPing, &Probe::Pinged);
    }
    void OnStart() override { Tell("start"); }
    void OnFrame() override {
        if (onFrame) onFrame();
    }
    void OnDisable() override { Tell("disable"); }
    void OnDestroy() override { Tell("destroy"); }
};

// The coroutine holds both parameters itself, so story can still be written after the object is
// gone. The code runs on to its next co_await, which writes "survived"; there the routine ends and
// "zombie" is not reached.
Routine DestroyOwnObject(Ref<Probe> probe, std::string* story) {
    co_await NextFrame();
    probe->object().DestroyNow();
    *story += "survived ";
    co_await NextFrame();
    *story += "zombie ";
}

Routine Fail() {
    co_await Seconds(1);
    throw std::runtime_error("boom");
}

Routine CallFailing(std::string* story) {
    co_await Fail();
    *story += "unreachable ";
}

Routine WaitForEverything(std::string* story) {
    co_await EndOfFrame();
    *story += Format("end@{} ", Time::FrameCount());
    co_await NextPhysicsStep();
    *story += Format("step@{} ", Time::FrameCount());
    co_await Seconds(1);
    *story += Format("second@{} ", Time::FrameCount());
    // Already true, so it costs no frame: the three frames below count from 53 and end at 56.
    co_await Until([] { return true; });
    co_await Frames(3);
    *story += Format("frames@{} ", Time::FrameCount());
}

class SceneTest : public PeerTest {
protected:
    ~SceneTest() override {
        // Walks its own vector, since destroying a root changes the scene's list. This has to
        // happen in the destructor's body, while story still exists, because the probes' last
        // hooks write to it.
        for (SceneObject* root : std::vector(Service<Scene>().Roots())) root->DestroyNow();
    }

    Probe& AddProbe(std::string name, SceneObject* parent = nullptr) {
        // story must be set inside the recipe: outside a Build, OnCreate has run by the time
        // Instantiate returns, and it writes through that pointer.
        const Template recipe = [&](SceneObject& root) {
            auto& probe = root.Add<Probe>();
            probe.story = &story;
            probe.name = name;
        };
        return Instantiate(recipe, parent).Get<Probe>();
    }

    std::string TakeStory() { return std::exchange(story, {}); }

    std::string story;
};

TEST_F(SceneTest, HooksWaitForTheBuildAndFollowTheHierarchy) {
    Ref<Probe> parent;
    Build([&] {
        parent = AddProbe("a");
        AddProbe("b", &parent->object());
        EXPECT_EQ(story, "");
    });
    peer.Frame();
    EXPECT_EQ(TakeStory(), "a.create b.create a.enable b.enable a.start b.start ");

    parent->object().SetActive(false);
    Probe::OnPing.Raise(1);
    parent->object().SetActive(true);
    Probe::OnPing.Raise(2);
    EXPECT_EQ(TakeStory(), "a.disable b.disable a.enable b.enable a.2 b.2 ");

    parent->object().Destroy();
    // Destroy waits for the frame, so the reference holds until then. Unlike the disabling above,
    // which goes through both objects, destruction finishes a before it turns to b.
    EXPECT_TRUE(parent);
    peer.Frame();
    EXPECT_FALSE(parent);
    EXPECT_EQ(TakeStory(), "a.disable a.destroy b.disable b.destroy ");
}

TEST_F(SceneTest, AnObjectMayBeDestroyedInsideItsOwnRoutine) {
    Probe& probe = AddProbe("a");
    const RoutineHandle routine = probe.Run(DestroyOwnObject(probe, &story));
    peer.Frame(3);
    EXPECT_EQ(story, "a.create a.enable a.start a.disable a.destroy survived ");
    EXPECT_FALSE(routine.IsRunning());
}

TEST_F(SceneTest, ListenersMayDestroyJoinAndLeaveWhileTheEventIsRaised) {
    Probe& first = AddProbe("first");
    Probe& second = AddProbe("second");
    auto event = std::make_unique<Event<int>>();
    // This listener changes the list while it is being walked. Its own second entry and the
    // fixture's are skipped, the one joined meanwhile is not called in this raise, and second
    // still gets its 7 although the event is deleted.
    event->Join(first, [&] {
        first.object().DestroyNow();
        event->Join(second, [&] { story += "late "; });
        event->Leave(*this);
        event.reset();
    });
    event->Join(first, &Probe::Pinged);
    event->Join(*this, [&] { story += "left "; });
    event->Join(second, &Probe::Pinged);
    story.clear();

    event->Raise(7);
    EXPECT_EQ(story, "first.disable first.destroy second.7 ");
}

TEST_F(SceneTest, AnExceptionEndsOnlyItsOwnHookOrRoutine) {
    const Ref<SceneObject> gone = CreateObject("gone");
    gone->DestroyNow();
    Probe& faulty = AddProbe("faulty");
    // gone refers to a destroyed object, so this throws; the other probe must still count its 100
    // frames in 2 seconds.
    faulty.onFrame = [&] { gone->SetActive(false); };
    faulty.Run(CallFailing(&story));
    int frames = 0;
    AddProbe("sound").onFrame = [&] { ++frames; };

    peer.Pass(2s);
    EXPECT_EQ(frames, 100);
    EXPECT_THAT(story, Not(HasSubstr("unreachable")));
    EXPECT_THAT(peer.TakeErrors(), AllOf(HasSubstr("OnFrame of"), HasSubstr("Probe failed: boom")));
}

TEST_F(SceneTest, WaitsEndInTheRightFrame) {
    Probe& probe = AddProbe("a");
    peer.Frame();
    story.clear();
    probe.Run(WaitForEverything(&story));
    peer.Pass(2s);
    // One frame has passed before Run, so the end of frame falls in 2 and the physics step in 3. A
    // second is 50 frames, which gives 53.
    EXPECT_EQ(story, "end@2 step@3 second@53 frames@56 ");
}

TEST_F(SceneTest, APauseHoldsScaledTweensAndDeactivationEndsThem) {
    Probe& probe = AddProbe("a");
    float scaled = 0;
    float unscaled = 0;
    probe.Run(Tween({.seconds = 1}, [&](float t) { scaled = t; }));
    probe.Run(
        Tween({.seconds = 1, .ease = Ease::OutBounce, .unscaled = true}, [&](float t) { unscaled = t; }));
    peer.Pass(0.5s);
    Time::SetScale(0);
    peer.Pass(1s);
    EXPECT_EQ(unscaled, 1);

    // With the scale back at 1 the scaled tween would go on from 0.5 to 1; the deactivation is
    // what stops it.
    Time::SetScale(1);
    probe.object().SetActive(false);
    probe.object().SetActive(true);
    peer.Pass(1s);
    EXPECT_NEAR(scaled, 0.5, 1e-3);
}

TEST_F(SceneTest, LoadingReplacesAllButKeptRoots) {
    const Ref<Probe> kept = AddProbe("kept");
    const Ref<Probe> dropped = AddProbe("dropped");
    kept->object().KeepOnSceneLoad();
    Service<Scene>().Register("Next", [] { CreateObject("Fresh"); });
    Service<Scene>().Load("Next");
    EXPECT_TRUE(dropped);
    peer.Frame();
    EXPECT_TRUE(kept);
    EXPECT_FALSE(dropped);
    EXPECT_TRUE(FindObject("Fresh"));
}

TEST_F(SceneTest, ChildrenFollowTheirParentAndKeepTheirPlaceWhenMoved) {
    SceneObject& parent = CreateObject("parent");
    SceneObject& child = parent.AddChild("child", {0, 0, 1});
    const unsigned version = child.PlacementVersion();
    parent.SetLocalScale(Vector3::one * 2);
    parent.SetRotation(Quaternion::Yaw(90));
    // Local (0, 0, 1) is doubled to (0, 0, 2) and turned clockwise to (2, 0, 0). The version
    // changes although the child itself was not touched.
    EXPECT_LT(Distance(child.Position(), {2, 0, 0}), 1e-5);
    EXPECT_NE(child.PlacementVersion(), version);

    child.SetParent(nullptr);
    EXPECT_LT(Distance(child.LocalPosition(), {2, 0, 0}), 1e-5);
    EXPECT_EQ(child.LocalScale(), Vector3::one * 2);

    // A scale of zero cannot be divided out when the child's local placement is worked out, yet
    // its position must stay finite.
    parent.SetLocalScale({});
    child.SetParent(&parent);
    EXPECT_TRUE(child.Position().IsFinite());
    EXPECT_THROW(parent.SetParent(&child), std::logic_error);
}

TEST(Peers, KeepTheirStaticsApart) {
    // One static for the process, with a value per peer that starts at 5.
    static PeerLocal<int> visitors{[] { return 5; }};
    TestPeer ann("Ann");
    TestPeer ben("Ben");
    ann.Do([] { visitors = visitors + 1; });
    ann.Pass(1s);
    EXPECT_EQ(ann.Do([] { return visitors.Get(); }), 6);
    EXPECT_EQ(ben.Do([] { return visitors.Get(); }), 5);
    EXPECT_EQ(ben.Do(Time::Now), 0);
}

}  // namespace
}  // namespace qs
