#pragma once

#include <string_view>

#include "engine/input/RawInput.h"

/// The state of the current peer's devices in this frame, for code that asks instead of listening.
namespace qs::Input {

/// Of the mouse or the first finger, whichever reported last.
Vector2 PointerPosition();

bool IsMouseButtonHeld(MouseButton button);

/// Keys are named as in KeyChanged.
bool IsKeyHeld(std::string_view key);
bool WasKeyPressed(std::string_view key);

/// Whether any device reported anything in this frame.
bool AnyThisFrame();

/// From the next frame on the game takes the mouse to be there, until it moves.
void PlacePointer(Vector2 position);

}  // namespace qs::Input
