#include "engine/input/InputAction.h"

namespace qs {
namespace {

// A button lets go below where it presses, so that a trembling stick does not chatter.
constexpr float pressPoint = 0.5F;
constexpr float releasePoint = 0.375F;

}  // namespace

void InputAction::Enable() {
    if (!std::exchange(enabled_, true)) outOfDate_ = type_ != Type::Button;
}

void InputAction::Disable() {
    enabled_ = outOfDate_ = false;
    Cancel();
}

const InputBinding* InputAction::BindingOf(const std::string& control) const {
    for (const InputBinding& binding : bindings_) {
        if (binding.Uses(control, filter_)) return &binding;
    }
    return nullptr;
}

void InputAction::React(const std::string& control) {
    const InputBinding* binding = BindingOf(control);
    if (!enabled_ || !binding) return;
    if (type_ != Type::PassThrough) return Evaluate();
    value_ = binding->Read(filter_);
    inProgress_ = value_ != Vector2{};
    Raise(OnPerformed, InputPhase::Performed);
}

void InputAction::Evaluate() {
    outOfDate_ = false;
    if (type_ == Type::PassThrough) return CatchUp();
    Vector2 strongest;
    for (const InputBinding& binding : bindings_) {
        const Vector2 value = binding.Read(filter_);
        if (value.SqrLength() > strongest.SqrLength()) strongest = value;
    }
    const float threshold = inProgress_ ? releasePoint : pressPoint;
    if (type_ == Type::Button ? strongest.Length() < threshold : strongest == Vector2{}) return Cancel();

    const bool changed = std::exchange(value_, strongest) != strongest;
    const bool starting = !std::exchange(inProgress_, true);
    if (starting && !Raise(OnStarted, InputPhase::Started)) return;
    if (starting || (changed && type_ == Type::Value)) Raise(OnPerformed, InputPhase::Performed);
}

void InputAction::CatchUp() {
    // A pointer that rested while the action was off is still where it was left, and a click there must be
    // taken as there, not where the pointer stood before.
    for (const InputBinding& binding : bindings_) {
        const Vector2 value = binding.Read(filter_);
        if (value == Vector2{}) continue;
        value_ = value;
        inProgress_ = true;
        Raise(OnPerformed, InputPhase::Performed);
        return;
    }
}

void InputAction::Cancel() {
    value_ = {};
    if (std::exchange(inProgress_, false)) Raise(OnCanceled, InputPhase::Canceled);
}

bool InputAction::Raise(const Event<const InputContext&>& event, InputPhase phase) {
    const LifeToken life = Token();
    event.Raise({phase, value_});
    return life.IsAlive() && inProgress_;
}

}  // namespace qs
