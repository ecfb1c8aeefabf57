/*
 * Turns a test's hand movements into raw input events on one peer. Each step goes through Send,
 * which reports the event and then runs a frame, so a press and its release fall in different
 * frames.
 */
#include "support/TestInput.h"

namespace qs {

TestInput::TestInput(TestPeer& peer, std::function<void()> frame) : peer_(peer), frame_(std::move(frame)) {
    if (!frame_) frame_ = [&peer] { peer.Frame(); };
}

void TestInput::Send(InputEvent event) {
    peer_.Do([&] { Service<RawInput>().Report(std::move(event)); });
    frame_();
}

void TestInput::PressKey(const std::string& key) {
    KeyDown(key);
    KeyUp(key);
}

// The event also carries the distance from the last position: moving from (10, 10) to (15, 12)
// reports (5, 2).
void TestInput::MoveMouse(Vector2 position) {
    Send(MouseMoved{position, position - std::exchange(mouse_, position)});
}

void TestInput::Click(Vector2 position, MouseButton button) {
    MoveMouse(position);
    MouseDown(button);
    MouseUp(button);
}

void TestInput::TouchDown(Vector2 position, int finger) {
    fingers_[finger] = position;
    Send(TouchChanged{finger, TouchChanged::Phase::Began, position, {}});
}

// The finger must have been put down before, as at() throws for an unknown one.
void TestInput::TouchMove(Vector2 position, int finger) {
    const Vector2 before = std::exchange(fingers_.at(finger), position);
    Send(TouchChanged{finger, TouchChanged::Phase::Moved, position, position - before});
}

void TestInput::TouchUp(int finger) {
    Send(TouchChanged{finger, TouchChanged::Phase::Ended, fingers_.at(finger), {}});
}

void TestInput::Tap(Vector2 position, int finger) {
    TouchDown(position, finger);
    TouchUp(finger);
}

}  // namespace qs
