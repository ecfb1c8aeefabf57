#pragma once

#include "engine/core/Component.h"
#include "player/input/InputActionReference.h"

namespace qs {

/// Turns the three phases of a shared action into scene events.
class InputSystemEvent : public Component {
public:
    InputActionReference inputRef;
    Event<> OnPerformed;
    Event<> OnStarted;
    Event<> OnCanceled;

private:
    void OnCreate() override { action = inputRef.Resolve(); }
    void OnEnable() override;
    void OnDisable() override;

    Ref<InputAction> action;
};

}  // namespace qs
