/*
 * Sends pretend key, stick, mouse and touch input through a test peer and checks which actions
 * answer and with what values. The fixture listens to the three phases of each action and logs
 * them in one string: "+Name " for started, "Name " for performed, "-Name " for cancelled. Heard()
 * returns that string and empties it, so an expected text covers what happened since the last
 * call, in order.
 */
#include "player/input/InputController.h"
#include "player/input/InputSystemEvent.h"
#include "support/TestInput.h"

namespace qs {
namespace {

using testing::HasSubstr;
using testing::Not;

class InputControllerTest : public PeerTest {
protected:
    // The chat map starts disabled, but its actions are listened to as well, so Send is heard once
    // a test enables that map.
    InputControllerTest() {
        input.Enable();
        input.Chat().Disable();
        input.SetBindingMask(input.GeneralScheme().bindingGroup);
        for (InputAction* action : input.Actions()) {
            action->OnStarted.Join(*this, [=, this] { heard += "+" + action->Name() + " "; });
            action->OnPerformed.Join(*this, [=, this] { heard += action->Name() + " "; });
            action->OnCanceled.Join(*this, [=, this] { heard += "-" + action->Name() + " "; });
        }
    }

    std::string Heard() { return std::exchange(heard, {}); }

    InputController input;
    InputController::GeneralActions& general = input.General();
    TestInput hands{peer};
    std::string heard;
};

TEST_F(InputControllerTest, TheMaskDecidesWhatKeysAndSticksMean) {
    struct Case {
        std::string mask;
        std::string control;
        Vector2 stick;  // Zero for a key.
        Vector2 move;
        Vector2 look;
        bool driving;
    };
    // Under General "a" moves by -1, under Driving it looks by -2, and an unknown mask acts like
    // General. A General stick at 0.55 gives 0.5, as a dead zone of 0.1 would: (0.55 - 0.1) / (1 -
    // 0.1). Driving look has none: 0.05 gives 0.1.
    for (const Case& test : std::vector<Case>{
             {"General", "a", {}, {-1, 0}, {}, false},
             {"Driving", "a", {}, {}, {-2, 0}, true},
             {"Driving", "w", {}, {0, 1}, {}, true},
             {"Unknown", "s", {}, {0, -1}, {}, false},
             {"General", "leftStick", {0.05F, 0.05F}, {}, {}, false},
             {"Driving", "leftStick", {0.05F, 0.05F}, {}, {0.1F, 0}, false},
             {"General", "leftStick", {0.55F, 0}, {0.5F, 0}, {}, false},
             {"Driving", "leftStick", {0.6F, 0.8F}, {0, 0.8F}, {1.2F, 0}, true},
             {"General", "rightStick", {0, 3}, {}, {0, 2.5F}, false},
         }) {
        SCOPED_TRACE(test.mask + " " + test.control);
        input.SetBindingMask(test.mask);
        const bool isKey = test.stick == Vector2{};
        isKey ? hands.KeyDown(test.control) : hands.SetGamepad(test.control, test.stick);
        EXPECT_LT(Distance(general.MoveAxis.Value(), test.move), 1e-4);
        EXPECT_LT(Distance(general.LookAxis.Value(), test.look), 1e-4);
        EXPECT_EQ(Heard().find("+Driving") != std::string::npos, test.driving);
        // Letting go keeps this control out of the next case. The cancelled phases logged here are
        // read there, where the search for "+Driving" passes over them.
        isKey ? hands.KeyUp(test.control) : hands.SetGamepad(test.control, {});
    }
}

TEST_F(InputControllerTest, HeldKeysFollowMapsAndMasks) {
    hands.KeyDown("w");
    hands.KeyDown("d");
    EXPECT_NEAR(general.MoveAxis.Value().Length(), 1, 1e-5);
    general.Disable();
    EXPECT_EQ(Heard(), "+MoveAxis MoveAxis MoveAxis -MoveAxis ");

    // W goes up while the map is off, so what starts again comes from D alone. D is held to the
    // end: the Driving mask turns it into LookAxis, and allowing only gamepads cancels it.
    hands.KeyUp("w");
    general.Enable();
    peer.Frame();
    EXPECT_EQ(Heard(), "+MoveAxis MoveAxis ");

    input.SetBindingMask("Driving");
    peer.Frame();
    EXPECT_EQ(Heard(), "+LookAxis LookAxis -MoveAxis +Driving Driving ");

    input.SetDevices({{"Gamepad"}});
    peer.Frame();
    EXPECT_EQ(Heard(), "-LookAxis -Driving ");
}

TEST_F(InputControllerTest, TheEnterThatOpensTheChatDoesNotSend) {
    // The maps are swapped while enter is still being handled, and that same press must not start
    // Send.
    general.Chat.OnPerformed.Join(*this, [this] {
        general.Disable();
        input.Chat().Enable();
    });
    hands.PressKey("enter");
    EXPECT_EQ(Heard(), "+Chat Chat -Chat ");
    hands.PressKey("enter");
    EXPECT_EQ(Heard(), "+Send Send -Send ");
}

TEST_F(InputControllerTest, MouseMovementAndWheelLastOneFrame) {
    hands.MoveMouse({30, 40});
    hands.MoveMouse({60, 80});
    EXPECT_EQ(general.Look.Value(), (Vector2{30, 40}));
    // Look holds the step since the last event, 30 and 40 above, so the wheel event sets it back
    // to zero. A turn of -7 reads as -1.
    hands.Scroll(-7);
    EXPECT_EQ(general.Look.Value(), Vector2{});
    EXPECT_EQ(general.Zoom.Value().x, -1);
    EXPECT_EQ(general.MousePosition.Value(), (Vector2{60, 80}));
}

TEST_F(InputControllerTest, ATapMovesADragOrbitsAndAThirdFingerJumps) {
    hands.Tap({100, 100});
    EXPECT_EQ(Heard(), "MousePosition +Orbit Orbit -Orbit +Move Move -Move ");

    hands.TouchDown({100, 100}, 7);
    hands.TouchMove({150, 100}, 7);
    EXPECT_EQ(general.Look.Value(), (Vector2{50, 0}));
    // Finger 7 is still orbiting and 8 is resting, so the tap of 9 is a jump and not a move.
    hands.TouchDown({300, 100}, 8);
    hands.Tap({400, 100}, 9);
    hands.TouchUp(7);
    EXPECT_THAT(Heard(), AllOf(HasSubstr("+Jump"), HasSubstr("-Orbit"), Not(HasSubstr("+Move"))));
}

TEST_F(InputControllerTest, AListenerMayDisposeOfIt) {
    // The fixture joined first, so "+Jump " is logged before the controller goes. Performed and
    // cancelled must not follow.
    general.Jump.OnStarted.Join(*this, [this] { input.Dispose(); });
    hands.PressKey("space");
    EXPECT_EQ(Heard(), "+Jump ");
    EXPECT_THROW(input.Enable(), std::logic_error);
}

TEST_F(InputControllerTest, ANewReceiverReplacesTheOld) {
    struct Receiver : Object, InputController::IMenuActions {
        void OnPause(const InputContext&) override { ++calls; }
        void OnPlay(const InputContext&) override {}
        int calls = 0;
    } first, second;
    input.Menu().SetCallbacks(&first);
    input.Menu().SetCallbacks(&second);
    hands.PressKey("escape");
    input.Menu().SetCallbacks(nullptr);
    hands.PressKey("escape");
    EXPECT_EQ(first.calls, 0);
    // One press calls OnPause for started, performed and cancelled. The press after the null
    // receiver adds nothing, or this would be 6.
    EXPECT_EQ(second.calls, 3);
}

TEST_F(InputControllerTest, ASceneEventIsRaisedOncePerPhase) {
    // Silences the fixture's own controller, whose listeners would add "Pause" to the same log.
    input.Disable();
    auto& relay = Instantiate([](SceneObject& root) {
                      root.Add<InputSystemEvent>().inputRef = {"Menu", "Pause"};
                  }).Get<InputSystemEvent>();
    relay.OnPerformed.Join(*this, [this] { heard += "performed "; });
    relay.OnCanceled.Join(*this, [this] { heard += "cancelled "; });
    // A subscription left behind by switching off would make one press log "performed" several
    // times.
    for (int i = 0; i < 3; ++i) {
        relay.SetEnabled(false);
        relay.SetEnabled(true);
    }
    hands.KeyDown("escape");
    relay.SetEnabled(false);
    EXPECT_EQ(Heard(), "performed cancelled ");
}

}  // namespace
}  // namespace qs
