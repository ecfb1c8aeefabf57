// The local player's input actions, its locks, and its contract with the movement graph.
#include "engine/core/Application.h"
#include "engine/core/Graph.h"
#include "engine/core/Time.h"
#include "engine/device/Screen.h"
#include "engine/navigation/PathFollower.h"
#include "engine/net/Network.h"
#include "engine/physics/RigidBody.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSystem.h"
#include "foundation/network/QSNetworkManager.h"
#include "foundation/ui/UIManager.h"
#include "player/avatar/Player.h"
#include "player/camera/CameraRig.h"
#include "player/input/InputController.h"
#include "player/touch/VirtualMouseInput.h"
#include "player/wardrobe/Wardrobe.h"
#include "screens/chat/UIChatComposer.h"
#include "screens/menus/UISettings.h"
#include "screens/widgets/UIBloop.h"
#include "world/items/InventoryManager.h"
#include "world/items/UIItemModalDisplayReward.h"

namespace qs {
namespace {

// Turns device input into the local avatar's moves, camera orbit, zoom and chat state. WireInput
// joins the actions to handlers, many of which drop input that arrives without focus or under a
// lock, and the rest goes out as raised events or as custom events on the avatar's object. An
// orbit runs from OnOrbitStarted through the InputOrbitPerformed routine to OnOrbitEnded, and
// pointer and stick share orbiting, lookVector and gamepadAxis for it. Chat swaps the action maps
// for as long as inChat holds. WireInput has to come before any chat, since it creates the
// inputController that the chat routine uses.
constexpr float orbitThreshold = 5;  ///< Squared pixels of drag, summed over its frames.
constexpr float spaceHeight = 14;

const char* TrueOrFalse(bool value) { return value ? "True" : "False"; }

void HideGamepadHints() {
    if (VirtualMouseInput::Instance && VirtualMouseInput::Instance->gamepadControlsCanvas)
        VirtualMouseInput::Instance->gamepadControlsCanvas->SetEnabled(false);
}

}  // namespace

void Player::WireInput() {
    inChat = false;
    inputController = std::make_unique<InputController>();
    inputController->Enable();
    // Chat begins off; InChatCurrently swaps it with General and Menu while the player types.
    inputController->Chat().Disable();
    inputController->SetBindingMask(inputController->GeneralScheme().bindingGroup);

    auto& general = inputController->General();
    general.Move.OnPerformed.Join(*this, &Player::OnInteract);
    general.Look.OnPerformed.Join(*this, [this](const InputContext& look) {
        if (!Application::HasFocus()) return;
        if (QSNetworkManager::kioskMode) HideGamepadHints();
        if (!orbiting && !Screen::IsCursorVisible()) Screen::SetCursorVisible(true);
        OnLook(look.value);
    });
    general.LookAxis.OnStarted.Join(*this, &Player::OnLookAxisStarted);
    general.LookAxis.OnPerformed.Join(*this, [this](const InputContext& look) { OnLook(look.value); });
    general.LookAxis.OnCanceled.Join(*this, &Player::OnLookAxisEnded);
    general.MousePosition.OnPerformed.Join(*this, [this](const InputContext& pointer) {
        if (!Application::HasFocus()) return;
        mousePosition = pointer.value;
        mousePositionUpdated = true;
        // A moved pointer makes the cached UI test stale, so HitUI has to ask again.
        lastHitUI = UiTest::NotYet;
    });
    general.Zoom.OnPerformed.Join(*this, [this](const InputContext& wheel) {
        if (Application::HasFocus() && OnScreen()) zoom = wheel.value.x;
    });
    // These lambdas capture nothing, so driving belongs to no single Player, and ReleaseInput has
    // to clear it.
    general.Driving.OnStarted.Join(*this, [] { driving = true; });
    general.Driving.OnCanceled.Join(*this, [] { driving = false; });
    general.MoveAxis.OnPerformed.Join(*this, [this](const InputContext& axis) { OnMoveAxis(axis.value); });
    general.MoveAxis.OnCanceled.Join(*this, [this] { OnMoveAxis({}); });
    general.Jump.OnPerformed.Join(*this, &Player::OnJump);

    // On a touch screen the first finger presses Orbit even when it walks, while the second turns the view.
    general.Orbit.OnStarted.Join(*this, &Player::OnOrbitStarted);
    // While the stick turns the view, the end of a press leaves the orbit running, and
    // OnLookAxisEnded ends it instead.
    general.Orbit.OnCanceled.Join(*this, [this] {
        if (!gamepadAxis) OnOrbitEnded();
    });
    inputController->Menu().Pause.OnPerformed.Join(*this, [] { UISettings::instance->Toggle(); });
    Listen(Application::OnFocusChanged, [this](bool focused) {
        // OnLateFrame takes one off per frame, so the wait lasts for two late frames.
        if (focused) focusWait = 2;
    });
}

/// The input state outlives this object, and the next connection must not find a key held.
void Player::ReleaseInput() {
    // Ending the orbit the usual way, rather than just clearing the flag, also raises OnOrbitEnd
    // and shows the cursor.
    OnOrbitEnded();
    EndHover();
    moveVector = lookVector = Vector2{};
    gamepadAxis = false;
    driving = false;
}

void Player::OnFrame() {
    if (!IsLocalPlayer()) return;
    // A rig that was not there at the start is taken up when it comes, and follows from the next frame.
    if (cameraRoot) {
        cameraRoot->SetPosition(object().Position());
    } else if (CameraRig::instance) {
        cameraRoot = CameraRig::instance->object();
    }
    VehicleMovement();
}

void Player::OnLateFrame() {
    if (!IsLocalPlayer()) return;
    if (focusWait > 0) --focusWait;
    // UI can open or close under a pointer that rests, so an answer is kept for one frame at most.
    lastHitUI = UiTest::NotYet;
}

// Tests the UI on the first call and answers later calls from lastHitUI, until the pointer moves
// or the frame ends.
bool Player::HitUI() {
    if (lastHitUI == UiTest::NotYet) lastHitUI = UiAt(mousePosition) ? UiTest::Hit : UiTest::Missed;
    return lastHitUI == UiTest::Hit;
}

bool Player::OnScreen() { return Rect{{}, Screen::Size()}.Contains(mousePosition); }

// Moving

void Player::OnMoveAxis(Vector2 value) {
    if (!Application::HasFocus()) return;
    mousePositionUpdated = true;
    moveVector = value;
    if (controllerDisabled || inChat || UIManager::openUI()) {
        Log::Info("Cannot Move | controllerDisabled {} | inChat {} | UIManager.openUI {}",
                  TrueOrFalse(controllerDisabled), TrueOrFalse(inChat), TrueOrFalse(UIManager::openUI()));
        // A locked player still sends the event, but with a zero vector. With (0, 1) held while a
        // UI is open, moveVector keeps (0, 1), the event carries (0, 0), and a walk to a target is
        // not given up.
        value = {};
    }
    // Walking off by hand gives up a walk to something, which would otherwise drag the avatar back.
    if (value != Vector2{}) resetTargetInteractable = true;
    SendCustomEvent(object(), "OnMoveAxis", value);
}

void Player::OnJump() {
    if (inChat || controllerDisabled || !Application::HasFocus()) return;
    // In a vehicle the jump action means getting out, and no jump event is sent.
    if (vehicle) return ExitVehicle();
    SendCustomEvent(object(), "OnJump");
}

void Player::SetDestination(Vector3 destination, bool showMarker) {
    pathFollower->canMove = true;
    OnSetDestination.Raise(destination, showMarker);
    SendCustomEvent(object(), "OnSetDestination", destination);
    if (showMarker) UIBloop::instance->Bloop(destination);
}

// Orbiting

void Player::OnLook(Vector2 value) {
    // Outside an orbit the vector is zeroed, so plain pointer movement does not count as drag.
    if (Application::HasFocus() && OnScreen()) lookVector = orbiting ? value : Vector2{};
}

void Player::OnLookAxisStarted() {
    if (!Application::HasFocus() || (HitUI() && !onScreenControlInput) || UIManager::openUI()) return;
    // Set before the orbit starts, because InputOrbitPerformed reads it to skip the drag
    // threshold.
    gamepadAxis = true;
    OnOrbitStarted();
}

void Player::OnLookAxisEnded() {
    // A stick that was refused at its start must not end an orbit that a pointer began, so only an
    // accepted one goes on.
    if (!std::exchange(gamepadAxis.Get(), false)) return;
    lookVector = Vector2{};
    OnOrbitEnded();
}

void Player::OnOrbitStarted() {
    if (!Application::HasFocus() || !OnScreen()) return;
    orbiting = true;
    Run(InputOrbitPerformed());
}

// Raises OnOrbitBegin once the drag is long enough, or at once for the stick. A look of (1, 1) in
// each frame adds 2, so the sum runs 2, 4, 6 and passes 5 on the third frame. If the press ends
// sooner, the routine finishes without raising it.
Routine Player::InputOrbitPerformed() {
    for (float drag = 0; orbiting; co_await NextFrame()) {
        drag += lookVector->SqrLength();
        if (drag >= orbitThreshold || gamepadAxis) co_return OnOrbitBegin.Raise(gamepadAxis);
    }
}

void Player::OnOrbitEnded() {
    if (!orbiting) return;
    // Raised even when the drag never reached the threshold, so listeners can get an end without a
    // begin. They still see orbiting as true.
    OnOrbitEnd.Raise();
    Screen::SetCursorVisible(true);
    orbiting = false;
}

// Locks

void Player::ControllerDisabled(bool disabled, bool clearVelocity) {
    if (!RequireClient()) return;
    controllerDisabled = disabled;
    // The vertical speed is kept so that a fall goes on: (3, -2, 1) becomes (0, -2, 0).
    if (clearVelocity) rigidbody->velocity = {0, rigidbody->velocity.y, 0};
}

// Ending chat only clears the flag; the waiting InChatCurrently sees that on a later frame and
// restores the action maps. SendChatMessage and OpenCloseChat clear the same flag, and so end it
// too.
void Player::InChat(bool typing, bool onlyDisableInput) {
    inChat = typing;
    if (typing) Run(InChatCurrently(onlyDisableInput));
}

Routine Player::InChatCurrently(bool onlyDisableInput) {
    moveVector = mousePosition = Vector2{};
    inputController->General().Disable();
    inputController->Menu().Disable();
    inputController->Chat().Enable();
    if (!onlyDisableInput) UIChatComposer::instance->OpenChat(false);

    while (inChat) co_await NextFrame();

    if (!onlyDisableInput) UIChatComposer::instance->CloseChat();
    inputController->Chat().Disable();
    inputController->Menu().Enable();
    inputController->General().Enable();
}

// What the movement graph calls

void Player::SetIsGrounded(bool grounded) {
    isGrounded = grounded;
    if (grounded) bailing = false;
}

void Player::Bail() {
    // Further calls do nothing until SetIsGrounded reports a landing, so one fall gives one bail.
    if (std::exchange(bailing, true)) return;
    InventoryManager& inventory = *InventoryManager::Instance();
    const auto award = [](WardrobeItem& helmet) {
        Wardrobe::localPlayerWardrobe->UnlockItem(helmet);
        UIItemModalDisplayReward::Instance()->SetWardrobeItem(helmet);
    };
    // One bail awards at most one helmet, the skateboard's first. This has to be tested before
    // UnequipItems below takes the board off.
    if (inventory.ItemEquipped(*skateboardItem) && !skateboardHelmet->itemUnlocked) {
        award(*skateboardHelmet);
    } else if (object().Position().y >= spaceHeight && !spaceHelmet->itemUnlocked) {
        award(*spaceHelmet);
    }
    DropItem(holdingItem);
    inventory.UnequipItems();
    SwitchEverythingOff();
}

// Sets the velocity anew after each physics step, so the dash keeps its speed and follows the
// avatar as it turns. With a dashTime of 0.05 and a step of 0.02, the loop runs three times. The
// last velocity is left in place at the end.
Routine Player::Dashing(float dashTime, float dashForce) {
    dashing = true;
    rigidbody->velocity = object().Forward() * dashForce;
    for (; dashTime > 0; dashTime -= Time::physicsStep) {
        co_await NextPhysicsStep();
        rigidbody->velocity = object().Forward() * dashForce;
    }
    dashing = false;
}

}  // namespace qs
