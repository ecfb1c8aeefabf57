#pragma once

#include "engine/ui/Widget.h"

namespace qs {

class Text;

/// Shows the chosen option, and on a click the list of all of them over everything else.
class Dropdown final : public Widget {
public:
    std::vector<std::string> options;
    Event<int> onChanged;
    Ref<Text> label;

    int Value() const { return value_; }

    /// Held to the options. Raises onChanged when that changes it.
    void SetValue(int index);
    void SetValueSilently(int index);

    void Advance(float seconds) override;
    void OnPointerClick(const PointerEvent&) override;

private:
    void OnDisable() override;
    void ShowChoice();
    void BuildList(SceneObject& root);
    void Close();
    Routine CloseWhenHidden();

    int value_ = 0;
    Ref<SceneObject> list_;
};

}  // namespace qs
