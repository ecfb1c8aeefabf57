/*
 * Builds action maps from JSON and drives their actions from the events of InputDevices. When a
 * frame begins, CatchUp evaluates the actions marked out of date; when a control changes, Dispatch
 * offers it to the actions enabled at that moment. The actions share the asset's one filter by
 * reference. Since listeners may destroy actions or the whole asset, loops that can reach a
 * listener run over a local list of Refs and test each before use.
 */
#include "engine/input/InputActionAsset.h"

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/input/InputDevices.h"

namespace qs {
namespace {

// The projection may be a member function or a field, and the result refers into `items`, const if
// they are.
template <class Items, class NameOf>
auto& Named(Items& items, std::string_view name, NameOf nameOf, std::string_view kind) {
    const auto found = std::ranges::find(items, name, nameOf);
    if (found == items.end()) throw std::out_of_range(Format("there is no {} '{}'", kind, name));
    return *found;
}

InputAction::Type TypeFrom(const Json& json) {
    const std::string type = json.AsText();
    if (type == "Button") return InputAction::Type::Button;
    if (type == "Value") return InputAction::Type::Value;
    if (type == "PassThrough") return InputAction::Type::PassThrough;
    json.Fail("expected Button, Value or PassThrough");
}

/// By handle, because the listener of one may destroy them all.
void DisableEach(const std::vector<Ref<InputAction>>& actions) {
    for (const auto& action : actions) {
        if (action) action->Disable();
    }
}

}  // namespace

InputAction& InputActionMap::Action(std::string_view actionName) {
    return Named(actions, actionName, &InputAction::Name, "input action");
}

void InputActionMap::Enable() {
    // Enabling sets flags and raises no event, so no listener can disturb this loop.
    for (InputAction& action : actions) action.Enable();
}

// The handles are gathered before the first action is disabled, so the map itself is not touched
// after a listener has run.
void InputActionMap::Disable() { DisableEach({actions.begin(), actions.end()}); }

bool InputActionMap::IsEnabled() const { return std::ranges::any_of(actions, &InputAction::IsEnabled); }

InputActionAsset::InputActionAsset(std::string_view jsonText) {
    const Json json = Json::Parse(jsonText, "input actions");
    name_ = json["name"].AsText();
    for (const Json& map : json["maps"].Items()) ReadMap(map);
    for (const Json& scheme : json["controlSchemes"].Items()) {
        schemes_.push_back({scheme["name"].AsText(), scheme["bindingGroup"].AsText()});
    }
    // Joined last, so a JSON error leaves nothing joined and no event reaches a half-read asset.
    InputDevices& devices = Service<InputDevices>();
    devices.OnFrameBegun.Join(*this, &InputActionAsset::CatchUp);
    devices.OnChanged.Join(*this, &InputActionAsset::Dispatch);
}

void InputActionAsset::ReadMap(const Json& json) {
    // Maps and actions live in lists, whose elements stay where they are as more are added, so
    // references to them hold.
    InputActionMap& map = maps_.emplace_back();
    map.name = json["name"].AsText();
    for (const Json& action : json["actions"].Items()) {
        // The action keeps a reference to filter_, which is why SetFilter changes the object in
        // place.
        map.actions.emplace_back(action["name"].AsText(), TypeFrom(action["type"]), filter_);
    }
    for (const Json& binding : json["bindings"].Items()) {
        const auto action = std::ranges::find(map.actions, binding["action"].AsText(), &InputAction::Name);
        if (action == map.actions.end()) binding["action"].Fail("the map has no such action");
        std::vector<InputBinding>& bindings = action->bindings_;
        // A part joins the latest binding of its own action. For Move, a composite followed by its
        // up and down entries gives one binding with two sources; entries of other actions in
        // between do no harm.
        if (!binding.Has("isPartOfComposite") || !binding["isPartOfComposite"].AsBool()) {
            bindings.emplace_back(binding);
        } else if (!bindings.empty() && bindings.back().IsComposite()) {
            bindings.back().AddPart(binding);
        } else {
            binding.Fail("a part must follow its composite");
        }
    }
}

std::vector<Ref<InputAction>> InputActionAsset::Actions() {
    std::vector<Ref<InputAction>> actions;
    for (InputActionMap& map : maps_) actions.insert(actions.end(), map.actions.begin(), map.actions.end());
    return actions;
}

InputActionMap& InputActionAsset::Map(std::string_view name) {
    return Named(maps_, name, &InputActionMap::name, "input action map");
}

const InputControlScheme& InputActionAsset::Scheme(std::string_view name) const {
    return Named(schemes_, name, &InputControlScheme::name, "control scheme");
}

void InputActionAsset::Enable() {
    for (InputActionMap& map : maps_) map.Enable();
}

void InputActionAsset::Disable() { DisableEach(Actions()); }

void InputActionAsset::SetFilter(BindingFilter filter) {
    const BindingFilter before = std::exchange(filter_, std::move(filter));
    for (InputAction* action : Actions()) {
        if (!action->enabled_ || action->type_ == InputAction::Type::PassThrough) continue;
        // Marks an action only if a binding reads differently under the two filters. With W held,
        // a filter that turns the keyboard off changes (0, 1) to (0, 0), and the next frame
        // cancels the move. An earlier mark is kept.
        action->outOfDate_ |= std::ranges::any_of(action->bindings_, [&](const InputBinding& binding) {
            return binding.Read(before) != binding.Read(filter_);
        });
    }
}

void InputActionAsset::CatchUp() {
    for (InputAction* action : Actions()) {
        // Evaluate clears the mark before it raises anything, so a listener can mark the action
        // anew.
        if (action && action->outOfDate_) action->Evaluate();
    }
}

void InputActionAsset::Dispatch(const std::string& control) {
    // Chosen first: the key that makes a listener enable another map must not also act in that map.
    std::vector<Ref<InputAction>> listening = Actions();
    // No listener has run yet, so each handle is still good here. React tests enabled_ again,
    // which silences an action that an earlier listener has disabled.
    std::erase_if(listening, [](InputAction* action) { return !action->enabled_; });
    for (InputAction* action : listening) {
        if (action) action->React(control);
    }
}

}  // namespace qs
