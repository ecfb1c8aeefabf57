/*
 * Drives the input system with simulated devices and checks what polling and actions report.
 * Devices are changed first and then peer.Frame is stepped, after which the tests look at Input or
 * at an action of an InputActionAsset. The assets are small JSON texts, most of them built by
 * AssetWith around a single binding.
 */
#include "engine/core/Json.h"
#include "engine/input/Input.h"
#include "engine/input/InputActionAsset.h"
#include "engine/input/OnScreenControl.h"
#include "engine/input/VirtualMouse.h"
#include "support/TestInput.h"

namespace qs {
namespace {

using InputTest = PeerTest;

// Takes the inside of one binding object, without its braces, and places it in a map with the
// single action Steer.
std::string AssetWith(const std::string& binding) {
    return R"({"name": "Test", "controlSchemes": [], "maps": [{"name": "Map",
               "actions": [{"name": "Steer", "type": "Value"}], "bindings": [{)" +
           binding + "}]}]}";
}

TEST_F(InputTest, PollingSeesHeldAndNewlyPressedControls) {
    TestInput hands(peer);
    EXPECT_FALSE(Input::IsKeyHeld("leftShift"));
    hands.KeyDown("leftShift");
    EXPECT_TRUE(Input::WasKeyPressed("leftShift"));

    VirtualMouse mouse;
    // Moves are relative and add up, but the pointer stops at the screen's edge, so 5000 ends at
    // 1280.
    mouse.Move({5000, 20});
    mouse.SetButton(MouseButton::Right, true);
    peer.Frame();
    EXPECT_TRUE(Input::IsKeyHeld("leftShift"));
    // Held and newly pressed part ways here: the key is still down, but its press belongs to an
    // earlier frame.
    EXPECT_FALSE(Input::WasKeyPressed("leftShift"));
    EXPECT_TRUE(Input::IsMouseButtonHeld(MouseButton::Right));
    EXPECT_EQ(Input::PointerPosition(), (Vector2{1280, 20}));
}

TEST_F(InputTest, AnOnScreenStickLetsGoWhenItIsHidden) {
    // Makes the inherited sender callable from the test.
    struct Stick : OnScreenControl {
        using OnScreenControl::SendValueToControl;
    };
    InputActionAsset asset(AssetWith(R"("action": "Steer", "path": "<Gamepad>/leftStick")"));
    asset.Enable();
    auto& stick = CreateObject("Stick").Add<Stick>();
    stick.controlPath = "<Gamepad>/leftStick";
    stick.SendValueToControl({0, 1});
    peer.Frame();
    EXPECT_EQ(asset.Map("Map").Action("Steer").Value(), (Vector2{0, 1}));
    // Hiding the stick has to send a zero; otherwise the action would keep (0, 1) with no finger
    // left to release it.
    stick.object().SetActive(false);
    peer.Frame();
    EXPECT_EQ(asset.Map("Map").Action("Steer").Value(), Vector2{});
}

// A text field takes the keys and the pointer's moves; the pointer rests on it when the map comes back on.
TEST_F(InputTest, APointerActionThatComesBackOnReportsWhereThePointerRests) {
    InputActionAsset asset(R"({"name": "Test", "controlSchemes": [], "maps": [{"name": "Map",
        "actions": [{"name": "Point", "type": "PassThrough"}],
        "bindings": [{"action": "Point", "path": "<Mouse>/position"}]}]})");
    asset.Enable();
    InputAction& point = asset.Map("Map").Action("Point");
    std::vector<Vector2> reported;
    point.OnPerformed.Join(*this, [&](const InputContext& pointer) { reported.push_back(pointer.value); });
    VirtualMouse mouse;
    mouse.Move({100, 50});
    peer.Frame();
    asset.Map("Map").Disable();
    // Made while the map is off, so it is not reported. Enabling then reports the sum of both
    // moves, (600, 300), although the mouse no longer moves.
    mouse.Move({500, 250});
    peer.Frame();
    asset.Map("Map").Enable();
    peer.Frame();
    EXPECT_THAT(reported, testing::ElementsAre(Vector2{100, 50}, Vector2{600, 300}));
}

TEST_F(InputTest, RefusesAnAssetThatItDoesNotUnderstand) {
    // In order: an unknown action, an unknown processor, a parameter that is no number, an
    // interaction that is refused, and a part with no composite before it. The raw strings need
    // the delimiter j because a processor's text contains a parenthesis followed by a quote.
    for (const char* binding : {
             R"j("action": "Fly", "path": "")j",
             R"j("action": "Steer", "path": "", "processors": "Wobble(x=1)")j",
             R"j("action": "Steer", "path": "", "processors": "Clamp(min=low)")j",
             R"j("action": "Steer", "path": "", "interactions": "Hold")j",
             R"j("action": "Steer", "path": "", "name": "up", "isPartOfComposite": true)j",
         }) {
        EXPECT_THROW(InputActionAsset{AssetWith(binding)}, JsonError) << binding;
    }
}

}  // namespace
}  // namespace qs
