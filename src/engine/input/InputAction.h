#pragma once

#include "engine/core/Event.h"
#include "engine/input/InputBinding.h"

namespace qs {

enum class InputPhase { Started, Performed, Canceled };

/// What an action tells its listeners.
struct InputContext {
    InputPhase phase;
    Vector2 value;  ///< A button or a single axis uses x. Zero when cancelled.
};

/// Something the person can do, whichever control they do it with. It belongs to an InputActionAsset.
class InputAction : public Object {
public:
    enum class Type {
        Button,       ///< Started and performed when pressed, cancelled when released.
        Value,        ///< Started when it leaves rest, performed on each change, cancelled back at rest.
        PassThrough,  ///< Performed on every change of any of its controls.
    };

    InputAction(std::string name, Type type, const BindingFilter& filter)
        : name_(std::move(name)), type_(type), filter_(filter) {}

    Event<const InputContext&> OnStarted;
    Event<const InputContext&> OnPerformed;
    Event<const InputContext&> OnCanceled;

    const std::string& Name() const { return name_; }

    /// Of its strongest binding; zero while it is disabled.
    Vector2 Value() const { return value_; }

    bool IsEnabled() const { return enabled_; }

    /// A stick or key that is already held starts a Value action in the next frame, and a PassThrough one
    /// reports where its control rests, such as the pointer. A button waits for a new press.
    void Enable();

    /// Cancels it if it is in progress.
    void Disable();

private:
    friend class InputActionAsset;

    const InputBinding* BindingOf(const std::string& control) const;
    void React(const std::string& control);
    void Evaluate();
    /// Of a PassThrough action: performs with the first of its controls that is not at rest.
    void CatchUp();
    void Cancel();

    /// False when a listener has ended the action.
    bool Raise(const Event<const InputContext&>& event, InputPhase phase);

    std::string name_;
    Type type_;
    const BindingFilter& filter_;
    std::vector<InputBinding> bindings_;
    Vector2 value_;
    bool enabled_ = false;
    bool inProgress_ = false;
    bool outOfDate_ = false;  ///< To be evaluated in the next frame, even if no control changes.
};

}  // namespace qs
