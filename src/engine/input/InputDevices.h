#pragma once

#include <array>
#include <map>
#include <optional>
#include <set>

#include "engine/core/Event.h"
#include "engine/input/RawInput.h"

namespace qs {

/// A control's name is its path in lower case, without the brackets: "gamepad/leftstick".
std::string ControlOfPath(std::string_view path);
std::string ControlOfKey(std::string_view key);
std::string ControlOf(MouseButton button);

/// Turns raw events into the values of named controls. A button's value is its x.
class InputDevices : public System {
public:
    InputDevices();

    /// Once per frame, before its first change.
    Event<> OnFrameBegun;
    Event<const std::string&> OnChanged;

    /// Takes in this frame's events, unless that has been done.
    void ReadFrame();

    Vector2 Value(const std::string& control) const;
    bool WasPressed(const std::string& control) const { return pressed_.contains(control); }
    bool AnyThisFrame() const { return active_; }
    Vector2 Pointer() const { return pointer_; }

private:
    struct Touch {
        int finger;
        Vector2 start;
        double startTime;
        bool primary;
        bool strayed = false;
    };

    void PollDevices() override { unread_ = true; }
    void DispatchInput() override { ReadFrame(); }

    void Set(const std::string& control, Vector2 value);
    void SetButton(const std::string& control, bool down) { Set(control, {down ? 1.F : 0.F, 0}); }
    void Accumulate(const std::string& control, Vector2 change);

    void Read(const MouseMoved& event);
    void Read(const MouseButtonChanged& event);
    void Read(const MouseScrolled& event);
    void Read(const TouchChanged& event);
    void Read(const KeyChanged& event);
    void Read(const TextTyped&) {}
    void Read(const GamepadChanged& event);
    void ReadTouch(const std::string& name, const TouchChanged& event, bool tapped);

    std::map<std::string, Vector2> values_;
    std::set<std::string> pressed_;
    std::set<std::string> accumulated_;  ///< Movements, which count for one frame.
    std::array<std::optional<Touch>, 10> touches_;
    Vector2 pointer_;
    bool unread_ = false;
    bool active_ = false;
};

}  // namespace qs
