#pragma once

#include "engine/input/RawInput.h"
#include "support/TestPeer.h"

namespace qs {

/// A person's hands on one peer's devices. Each step is followed by one frame.
class TestInput {
public:
    /// `frame` replaces the peer's own, where several peers must advance together.
    explicit TestInput(TestPeer& peer, std::function<void()> frame = {});

    void KeyDown(const std::string& key) { Send(KeyChanged{key, true}); }
    void KeyUp(const std::string& key) { Send(KeyChanged{key, false}); }
    void PressKey(const std::string& key);

    void MoveMouse(Vector2 position);
    void MouseDown(MouseButton button = MouseButton::Left) { Send(MouseButtonChanged{button, true, mouse_}); }
    void MouseUp(MouseButton button = MouseButton::Left) { Send(MouseButtonChanged{button, false, mouse_}); }
    void Click(Vector2 position, MouseButton button = MouseButton::Left);
    void Scroll(float notches) { Send(MouseScrolled{{0, notches}}); }

    void TouchDown(Vector2 position, int finger = 0);
    void TouchMove(Vector2 position, int finger = 0);
    void TouchUp(int finger = 0);
    void Tap(Vector2 position, int finger = 0);

    /// It stays there until it is set again.
    void SetGamepad(const std::string& control, Vector2 value) { Send(GamepadChanged{control, value}); }

private:
    void Send(InputEvent event);

    TestPeer& peer_;
    std::function<void()> frame_;
    Vector2 mouse_;
    std::map<int, Vector2> fingers_;
};

}  // namespace qs
