/*
 * Guards access to the input set, changes its filter, and connects a receiver object to the
 * actions of a map. Each SetCallbacks first drops the map's former receiver and then joins the new
 * one to every action, so a map has one receiver at a time and null just disconnects it. Direct
 * joins on an action are separate from this.
 */
#include "player/input/InputController.h"

namespace qs {

InputController::InputController() : set_(std::make_unique<Set>()) {}

InputController::Set& InputController::Live() const {
    if (!set_) throw std::logic_error("the input controller has been disposed of");
    return *set_;
}

void InputController::SetBindingMask(std::optional<std::string> group) {
    // SetFilter takes the mask and the devices together, so the half that is not being changed is
    // read back and passed on.
    Asset().SetFilter({std::move(group), Devices()});
}

void InputController::SetDevices(std::optional<std::vector<std::string>> devices) {
    Asset().SetFilter({BindingMask(), std::move(devices)});
}

bool InputController::Contains(const InputAction& action) const {
    // Compares addresses, so an action of the same name from another asset does not count.
    return std::ranges::any_of(Actions(), [&](const InputAction* own) { return own == &action; });
}

// The template's body is here, so it can be instantiated only in this source file.
template <class Receiver>
void InputController::MapActions::Forward(InputAction& action, Receiver& receiver,
                                          void (Receiver::*method)(const InputContext&)) {
    // The callback needs the receiver's Object side, which its interface does not offer. A
    // receiver that is no Object makes the cast throw std::bad_cast before anything is joined.
    const Callback<const InputContext&> callback(dynamic_cast<Object&>(receiver),
                                                 std::bind_front(method, &receiver));
    // One method hears started, performed and canceled alike, so a receiver that cares about a
    // single phase must tell them apart itself.
    for (auto* phase : {&action.OnStarted, &action.OnPerformed, &action.OnCanceled}) {
        phase->Join(callback, receiverSpan_.Token());
    }
}

void InputController::GeneralActions::SetCallbacks(IGeneralActions* receiver) {
    // This has to come before the joins, because they take their token from the restarted span.
    ForgetReceiver();
    if (!receiver) return;
    Forward(Move, *receiver, &IGeneralActions::OnMove);
    Forward(Look, *receiver, &IGeneralActions::OnLook);
    Forward(LookAxis, *receiver, &IGeneralActions::OnLookAxis);
    Forward(Zoom, *receiver, &IGeneralActions::OnZoom);
    Forward(Chat, *receiver, &IGeneralActions::OnChat);
    Forward(Orbit, *receiver, &IGeneralActions::OnOrbit);
    Forward(MousePosition, *receiver, &IGeneralActions::OnMousePosition);
    Forward(MoveAxis, *receiver, &IGeneralActions::OnMoveAxis);
    Forward(Jump, *receiver, &IGeneralActions::OnJump);
    Forward(ChangeCamera, *receiver, &IGeneralActions::OnChangeCamera);
    Forward(GamepadActive, *receiver, &IGeneralActions::OnGamepadActive);
    Forward(GamepadDirectInteract, *receiver, &IGeneralActions::OnGamepadDirectInteract);
    Forward(GamepadVirtualMouse, *receiver, &IGeneralActions::OnGamepadVirtualMouse);
    Forward(Driving, *receiver, &IGeneralActions::OnDriving);
}

void InputController::MenuActions::SetCallbacks(IMenuActions* receiver) {
    ForgetReceiver();
    if (!receiver) return;
    Forward(Pause, *receiver, &IMenuActions::OnPause);
    Forward(Play, *receiver, &IMenuActions::OnPlay);
}

void InputController::ChatActions::SetCallbacks(IChatActions* receiver) {
    ForgetReceiver();
    if (!receiver) return;
    Forward(Cancel, *receiver, &IChatActions::OnCancel);
    Forward(Send, *receiver, &IChatActions::OnSend);
}

}  // namespace qs
