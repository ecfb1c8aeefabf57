/*
 * Answers questions about the devices by bringing the current InputDevices up to date and then
 * reading from it. PlacePointer goes the other way and reports a mouse move to RawInput, as a
 * device would.
 */
#include "engine/input/Input.h"

#include "engine/core/Peer.h"
#include "engine/input/InputDevices.h"

namespace qs::Input {
namespace {

// Reading the frame first lets a caller ask at any point without depending on who asked before.
InputDevices& Devices() {
    InputDevices& devices = Service<InputDevices>();
    devices.ReadFrame();
    return devices;
}

}  // namespace

Vector2 PointerPosition() { return Devices().Pointer(); }
bool IsMouseButtonHeld(MouseButton button) { return Devices().Value(ControlOf(button)).x > 0; }
bool IsKeyHeld(std::string_view key) { return Devices().Value(ControlOfKey(key)).x > 0; }
bool WasKeyPressed(std::string_view key) { return Devices().WasPressed(ControlOfKey(key)); }
bool AnyThisFrame() { return Devices().AnyThisFrame(); }
void PlacePointer(Vector2 position) { Service<RawInput>().Report(MouseMoved{position, {}}); }

}  // namespace qs::Input
