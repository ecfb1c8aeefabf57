#pragma once

#include <list>

#include "engine/core/Ref.h"
#include "engine/input/InputAction.h"

namespace qs {

/// Actions that are switched on and off together.
struct InputActionMap {
    /// Throws std::out_of_range when there is none of that name.
    InputAction& Action(std::string_view actionName);

    void Enable();
    void Disable();

    /// True while any of its actions is.
    bool IsEnabled() const;

    std::string name;
    std::list<InputAction> actions;
};

struct InputControlScheme {
    std::string name;
    std::string bindingGroup;
};

/// Action maps read from JSON text; docs/engine/input.md shows the form. Every action starts disabled.
/// A listener may destroy the asset.
class InputActionAsset : public Object {
public:
    /// Throws JsonError, which says where the text is wrong.
    explicit InputActionAsset(std::string_view jsonText);

    const std::string& Name() const { return name_; }
    const std::vector<InputControlScheme>& ControlSchemes() const { return schemes_; }
    std::vector<Ref<InputAction>> Actions();

    /// Both throw std::out_of_range when there is none of that name.
    InputActionMap& Map(std::string_view name);
    const InputControlScheme& Scheme(std::string_view name) const;

    void Enable();
    void Disable();

    const BindingFilter& Filter() const { return filter_; }

    /// Controls that are held take their new meaning in the next frame.
    void SetFilter(BindingFilter filter);

private:
    void ReadMap(const Json& json);
    void CatchUp();
    void Dispatch(const std::string& control);

    std::string name_;
    BindingFilter filter_;
    std::list<InputActionMap> maps_;
    std::vector<InputControlScheme> schemes_;
};

}  // namespace qs
