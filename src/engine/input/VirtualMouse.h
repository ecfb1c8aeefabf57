#pragma once

#include "engine/input/RawInput.h"

namespace qs {

/// A mouse that code moves and clicks. While enabled, widgets and actions take it for the real one.
class VirtualMouse {
public:
    bool enabled = true;

    Vector2 Position() const { return position_; }

    /// Only sets where it moves on from; nothing is reported.
    void Place(Vector2 position) { position_ = position; }

    /// Stops at the edges of the screen.
    void Move(Vector2 delta);
    void SetButton(MouseButton button, bool down) const;

private:
    Vector2 position_;
};

}  // namespace qs
