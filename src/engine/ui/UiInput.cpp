/*
 * Turns raw input events into calls on the handlers under each pointer, and sends keys and text to
 * the focused field. Dispatch visits the events in order; mouse and touch both end up in Move,
 * Press and Release, which work on one PointerState per pointer. Receiver climbs from the object
 * hit to the nearest one that can respond, and Tell calls its handlers. Position is updated before
 * a press or release is handled, since both look up what lies there.
 */
#include "engine/ui/UiInput.h"

#include "engine/device/Screen.h"
#include "engine/ui/InputField.h"
#include "engine/ui/UiSystem.h"

namespace qs {
namespace {

/// How far a press may wander, in pixels, and still be a click.
float DragThreshold() { return std::max(std::min(Screen::Size().x, Screen::Size().y) / 90, 6.0F); }

// Collects Refs before anything is called, so handlers may add or remove components without
// upsetting the loop in Tell.
template <class Handler>
std::vector<Ref<Component>> HandlersOn(const SceneObject& object) {
    std::vector<Ref<Component>> handlers;
    for (const auto& component : object.Components()) {
        if (component->IsActiveAndEnabled() && dynamic_cast<Handler*>(component.get()))
            handlers.emplace_back(*component);
    }
    return handlers;
}

// Gives the object itself or its nearest ancestor with an enabled handler, or null when there is
// none.
template <class Handler>
SceneObject* Receiver(SceneObject* object) {
    while (object && HandlersOn<Handler>(*object).empty()) object = object->Parent();
    return object;
}

template <class Handler>
void Tell(const SceneObject* object, void (Handler::*method)(const PointerEvent&),
          const PointerEvent& event) {
    if (!object) return;
    for (const Ref<Component>& component : HandlersOn<Handler>(*object)) {
        Component* handler = component;
        // An earlier handler in the list may have done away with this one.
        if (!handler) continue;
        Guarded("A pointer event", &typeid(*handler),
                [&] { (dynamic_cast<Handler&>(*handler).*method)(event); });
    }
}

}  // namespace

void UiInput::Dispatch() {
    // Done before the events, so that keys and text do not reach a field that can no longer be
    // used.
    if (focus_ && !focus_->IsInteractable()) SetFocus(nullptr);
    for (const InputEvent& event : Service<RawInput>().Events()) {
        std::visit([this](const auto& happened) { Handle(happened); }, event);
    }
    // Screens also open and close under a pointer that is at rest.
    for (auto& [id, state] : pointers_) Hover(state, UiAt(state.event.position));
}

void UiInput::SetFocus(InputField* field) {
    const Ref<InputField> previous = focus_;
    if (previous == field) return;
    focus_ = field;
    if (previous) previous->onDeselected.Raise();
    // The old field's handler may itself have moved the focus; then focus_ is no longer this field
    // and it is not told that it was selected.
    if (field && focus_ == field) field->onSelected.Raise();
}

void UiInput::Handle(const MouseMoved& moved) { Move(pointers_[PointerEvent::mouse], moved.position); }

void UiInput::Handle(const MouseButtonChanged& change) {
    if (change.button != MouseButton::Left) return;
    PointerState& state = pointers_[PointerEvent::mouse];
    Move(state, change.position);
    change.down ? Press(state) : Release(state);
}

void UiInput::Handle(const MouseScrolled& scrolled) {
    // Without this test the lookup below would create a mouse at a position it never had. The
    // event is then copied, so the scroll amount does not linger in the stored one.
    if (!pointers_.contains(PointerEvent::mouse)) return;
    PointerEvent event = pointers_[PointerEvent::mouse].event;
    event.scroll = scrolled.notches;
    Tell(Receiver<ScrollHandler>(UiAt(event.position)), &ScrollHandler::OnScroll, event);
}

void UiInput::Handle(const TouchChanged& touch) {
    PointerState& state = pointers_[touch.finger];
    state.event.pointer = touch.finger;
    Move(state, touch.position);
    if (touch.phase == TouchChanged::Phase::Began) Press(state);
    if (touch.phase != TouchChanged::Phase::Ended) return;
    Release(state);
    // A lifted finger hovers over nothing, so what it was over is told of the exit. Erasing comes
    // last because state refers into the map.
    Hover(state, nullptr);
    pointers_.erase(touch.finger);
}

void UiInput::Handle(const KeyChanged& key) {
    if (focus_ && key.down) focus_->HandleKey(key);
}

void UiInput::Handle(const TextTyped& typed) {
    if (focus_) focus_->Insert(typed.text);
}

void UiInput::Hover(PointerState& state, SceneObject* hit) {
    // The front of hovered is the object hit, followed by its ancestors, so comparing the front is
    // enough to see that nothing changed.
    if ((state.hovered.empty() ? !hit : hit && state.hovered.front() == hit)) return;
    std::vector<Ref<SceneObject>> now;
    for (SceneObject* object = hit; object; object = object->Parent()) now.emplace_back(object);
    const std::vector<Ref<SceneObject>> before = std::exchange(state.hovered, now);
    const auto holds = [](const auto& list, const SceneObject* object) {
        return std::ranges::find(list, object, &Ref<SceneObject>::Get) != list.end();
    };
    // Only the difference is told: going from a button to its neighbour in the same row, the row
    // hears neither exit nor enter.
    for (const auto& object : before) {
        if (!holds(now, object)) Tell(object, &HoverHandler::OnPointerExit, state.event);
    }
    for (const auto& object : now) {
        if (!holds(before, object)) Tell(object, &HoverHandler::OnPointerEnter, state.event);
    }
}

void UiInput::Move(PointerState& state, Vector2 position) {
    PointerEvent& event = state.event;
    if (position == event.position) return;
    event.delta = position - std::exchange(event.position, position);
    if (!state.dragged) return;

    if (!state.dragging) {
        // What is both pressed and dragged, like a slider or a stick, follows from the first pixel.
        const bool takesOver = state.dragged.Get() != state.pressed.Get();
        // On a 1920 by 1080 screen the threshold is 1080 / 90 = 12 pixels: a button in a draggable
        // list can still be clicked after wandering 11, while at 12 the list takes over. The
        // button then gets its pointer up and is forgotten, so Release sends it no click.
        if (takesOver && Distance(position, event.pressPosition) < DragThreshold()) return;
        if (takesOver) Tell(std::exchange(state.pressed, nullptr), &PressHandler::OnPointerUp, event);
        state.dragging = true;
        Tell(state.dragged, &DragHandler::OnBeginDrag, event);
    }
    Tell(state.dragged, &DragHandler::OnDrag, event);
}

void UiInput::Press(PointerState& state) {
    const Ref<SceneObject> hit = UiAt(state.event.position);
    Hover(state, hit);
    // A press within the focused field keeps the focus; one elsewhere, or on nothing, drops it.
    if (focus_ && !(hit && hit->IsInside(focus_->object()))) SetFocus(nullptr);
    state.event.pressPosition = state.event.position;
    state.event.delta = {};
    // The two may differ, as when a button lies in something that can be dragged. Move settles
    // which of them wins.
    state.pressed = Receiver<PressHandler>(hit);
    state.dragged = Receiver<DragHandler>(hit);
    state.dragging = false;
    Tell(state.pressed, &PressHandler::OnPointerDown, state.event);
}

void UiInput::Release(PointerState& state) {
    const Ref<SceneObject> pressed = std::exchange(state.pressed, nullptr);
    const Ref<SceneObject> dragged = std::exchange(state.dragged, nullptr);
    Tell(pressed, &PressHandler::OnPointerUp, state.event);
    // Both ends are compared by receiver, so pressing a button's label and letting go over its
    // icon is still a click.
    if (pressed && Receiver<PressHandler>(UiAt(state.event.position)) == pressed) {
        Tell(pressed, &PressHandler::OnPointerClick, state.event);
    }
    if (std::exchange(state.dragging, false)) Tell(dragged, &DragHandler::OnEndDrag, state.event);
}

}  // namespace qs
