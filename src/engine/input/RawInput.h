#pragma once

#include <string>
#include <variant>
#include <vector>

#include "engine/core/System.h"
#include "engine/core/Vector2.h"

namespace qs {

enum class MouseButton { Left, Right, Middle };

/// Positions are pixels from the bottom left.
struct MouseMoved {
    Vector2 position;
    Vector2 delta;
};

struct MouseButtonChanged {
    MouseButton button;
    bool down;
    Vector2 position;
};

struct MouseScrolled {
    Vector2 notches;  ///< Positive y is away from the user.
};

struct TouchChanged {
    enum class Phase { Began, Moved, Ended };
    int finger;
    Phase phase;
    Vector2 position;
    Vector2 delta;
};

struct KeyChanged {
    /// By its place on the keyboard: "w", "1", "space", "enter", "numpadEnter", "escape", "tab", "backspace",
    /// "delete", "home", "end", "upArrow", "leftShift", "leftCtrl", "backquote", "f1" and their like.
    std::string key;
    bool down;
    bool repeat = false;
    bool shift = false;
    bool control = false;
};

struct TextTyped {
    std::string text;
};

struct GamepadChanged {
    /// "leftStick", "rightStick", "dpad", "leftTrigger", "buttonSouth", "leftShoulder", "start" and their
    /// like.
    std::string control;
    Vector2 value;  ///< A button or trigger uses x, from 0 to 1.
};

using InputEvent = std::variant<MouseMoved, MouseButtonChanged, MouseScrolled, TouchChanged, KeyChanged,
                                TextTyped, GamepadChanged>;

/// What the person did, in order. The window, on-screen controls and tests report here; the UI and the input
/// actions both read it in the DispatchInput step. Reached as `Service<RawInput>()`.
class RawInput : public System {
public:
    /// What is reported after this frame's events were first read waits for the next frame.
    void Report(InputEvent event) { pending_.push_back(std::move(event)); }

    const std::vector<InputEvent>& Events() {
        if (!std::exchange(taken_, true)) events_ = std::exchange(pending_, {});
        return events_;
    }

private:
    void Send() override {
        Events();  // Unread events must not pile up.
        taken_ = false;
    }

    std::vector<InputEvent> pending_;
    std::vector<InputEvent> events_;
    bool taken_ = false;
};

}  // namespace qs
