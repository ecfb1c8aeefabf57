/*
 * Turns raw events into values held under control names and tells listeners of each change. The
 * first ReadFrame after PollDevices takes the frame's events; the Read overloads pick the names
 * and end in Set, which stores the value, records a press and raises OnChanged. Movements pass
 * through Accumulate first, which sums them within a frame, and ReadFrame zeroes those that got no
 * change in the next.
 */
#include "engine/input/InputDevices.h"

#include "engine/core/Strings.h"
#include "engine/core/Time.h"

namespace qs {
namespace {

constexpr double longestTap = 0.3;  // Seconds.
constexpr float tapRadius = 12;     // Pixels.

}  // namespace

std::string ControlOfPath(std::string_view path) {
    return ToLower(ReplaceAll(ReplaceAll(path, "<", ""), ">", ""));
}

std::string ControlOfKey(std::string_view key) { return "keyboard/" + ToLower(key); }

std::string ControlOf(MouseButton button) {
    // The order must match MouseButton, whose value is the index.
    constexpr std::array names{"mouse/leftbutton", "mouse/rightbutton", "mouse/middlebutton"};
    return names.at(std::size_t(button));
}

InputDevices::InputDevices() { Service<RawInput>(); }

void InputDevices::ReadFrame() {
    // The flag drops before OnFrameBegun is raised, so a handler that calls ReadFrame again
    // returns here.
    if (!std::exchange(unread_, false)) return;
    pressed_.clear();
    active_ = !Service<RawInput>().Events().empty();
    OnFrameBegun.Raise();

    // A movement that goes on is not reported as stopping in between.
    const std::set<std::string> moving = std::exchange(accumulated_, {});
    for (const InputEvent& event : Service<RawInput>().Events()) {
        std::visit([this](const auto& known) { Read(known); }, event);
    }
    for (const std::string& control : moving) {
        if (!accumulated_.contains(control)) Set(control, {});
    }
}

Vector2 InputDevices::Value(const std::string& control) const {
    const auto found = values_.find(control);
    return found == values_.end() ? Vector2{} : found->second;
}

void InputDevices::Set(const std::string& control, Vector2 value) {
    const Vector2 before = std::exchange(values_[control], value);
    if (before == value) return;
    // Only leaving zero is a press: a trigger going from 0.2 to 0.9 adds nothing. A release in the
    // same frame does not take the name out again.
    if (before == Vector2{}) pressed_.insert(control);
    OnChanged.Raise(control);
}

void InputDevices::Accumulate(const std::string& control, Vector2 change) {
    if (change == Vector2{}) return;
    // The first change of a frame starts from zero without a notice, so moves of 3 and 4 read 7
    // whatever the last frame left.
    if (accumulated_.insert(control).second) values_[control] = {};
    Set(control, Value(control) + change);
}

void InputDevices::Read(const MouseMoved& event) {
    pointer_ = event.position;
    Set("mouse/position", event.position);
    Accumulate("mouse/delta", event.delta);
}

void InputDevices::Read(const MouseButtonChanged& event) {
    Read(MouseMoved{event.position, {}});
    SetButton(ControlOf(event.button), event.down);
}

void InputDevices::Read(const MouseScrolled& event) { Accumulate("mouse/scroll/y", {event.notches.y, 0}); }

void InputDevices::Read(const KeyChanged& event) { SetButton(ControlOfKey(event.key), event.down); }

void InputDevices::Read(const GamepadChanged& event) {
    Set("gamepad/" + ToLower(event.control), event.value);
}

void InputDevices::Read(const TouchChanged& event) {
    auto slot =
        std::ranges::find_if(touches_, [&](auto& touch) { return touch && touch->finger == event.finger; });
    if (slot == touches_.end()) {
        slot = std::ranges::find_if(touches_, [](auto& touch) { return !touch; });
        // A finger is taken up only as it lands, and an eleventh is ignored.
        if (slot == touches_.end() || event.phase != TouchChanged::Phase::Began) return;
        const bool first =
            std::ranges::none_of(touches_, [](auto& touch) { return touch && touch->primary; });
        *slot = Touch{event.finger, event.position, Time::UnscaledNow(), first};
    }
    (*slot)->strayed |= Distance((*slot)->start, event.position) > tapRadius;
    // Copied because a lift empties the slot before the values below are set.
    const Touch touch = **slot;
    const bool ended = event.phase == TouchChanged::Phase::Ended;
    const bool tapped = ended && !touch.strayed && Time::UnscaledNow() - touch.startTime <= longestTap;
    if (ended) slot->reset();

    ReadTouch("touchscreen/touch" + std::to_string(slot - touches_.begin()), event, tapped);
    if (!touch.primary) return;
    pointer_ = event.position;
    ReadTouch("touchscreen/primarytouch", event, tapped);
    Accumulate("touchscreen/delta", event.delta);
}

void InputDevices::ReadTouch(const std::string& name, const TouchChanged& event, bool tapped) {
    Set(name + "/position", event.position);
    SetButton(name + "/press", event.phase != TouchChanged::Phase::Ended);
    // A tap goes to one and back at once, so WasPressed holds for the frame while the value reads
    // zero.
    SetButton(name + "/tap", tapped);
    SetButton(name + "/tap", false);
}

}  // namespace qs
