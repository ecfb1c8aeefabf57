/*
 * Declares the pointer and focus state that lasts between calls to Dispatch, with one Handle
 * overload per kind of raw event.
 */
#pragma once

#include <map>
#include <vector>

#include "engine/input/RawInput.h"
#include "engine/ui/PointerHandlers.h"

namespace qs {

class InputField;

/// Follows the mouse and every finger, tells the handlers under them, and knows which field has the keyboard.
class UiInput {
public:
    void Dispatch();

    InputField* Focus() const { return focus_; }
    void SetFocus(InputField* field);

private:
    struct PointerState {
        PointerEvent event;
        // The object hit comes first, then its ancestors up to the root.
        std::vector<Ref<SceneObject>> hovered;
        Ref<SceneObject> pressed;
        Ref<SceneObject> dragged;
        // Stays false while a press may still become a click on something other than dragged.
        bool dragging = false;
    };

    void Handle(const MouseMoved& moved);
    void Handle(const MouseButtonChanged& change);
    void Handle(const MouseScrolled& scrolled);
    void Handle(const TouchChanged& touch);
    void Handle(const KeyChanged& key);
    void Handle(const TextTyped& typed);
    // The visit in Dispatch needs an overload for this event too, though nothing is done with it.
    void Handle(const GamepadChanged&) {}

    static void Hover(PointerState& state, SceneObject* hit);
    static void Move(PointerState& state, Vector2 position);
    void Press(PointerState& state);
    static void Release(PointerState& state);

    // A map keeps references to a PointerState valid while other pointers come and go.
    std::map<int, PointerState> pointers_;
    Ref<InputField> focus_;
};

}  // namespace qs
