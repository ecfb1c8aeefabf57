/*
 * Builds the stock controls as small trees of nodes: a container gets the control's component,
 * then a label or icon as children where the control has them. A button or dropdown is also handed
 * its label, so that it can reach it later. Both button builders start from Pressable and apply
 * the look last, because colouring reaches only the parts already attached.
 */
#include "engine/ui/Ui.h"

namespace qs {
namespace {

struct ButtonColours {
    Paint face;
    Paint ink;
};

ButtonColours ColoursOf(ButtonLook look) {
    switch (look) {
        case ButtonLook::Primary: return {theme::accent, theme::onAccent};
        case ButtonLook::Secondary: return {theme::accentSoft, theme::accentInk};
        case ButtonLook::Danger: return {theme::danger, Colour::white};
        case ButtonLook::Floating: return {theme::surface, theme::ink};
        // Quiet leaves the switch for the return below, which also serves a value outside the
        // enum.
        case ButtonLook::Quiet: break;
    }
    return {Colour::clear, theme::muted};
}

}  // namespace

// Repaints the face and whichever of label and icon the button has. The shadow is written for the
// other looks too, as 0, so a button that stops being Floating loses it.
void UiNode::SetLook(ButtonLook look) const {
    const auto& button = object_->Get<qs::Button>();
    const ButtonColours colours = ColoursOf(look);
    face().colour = colours.face;
    face().shadow = look == ButtonLook::Floating ? 7 : 0;
    if (button.label) button.label->colour = colours.ink;
    if (button.icon) button.icon->colour = colours.ink;
}

UiOf<Button> UiNode::Pressable(std::string name) const {
    const Ui node = Column(std::move(name)).Background(Colour::clear, theme::radius);
    // The qs:: is needed, as inside UiNode the plain name Button finds the member function.
    node.Add<qs::Button>();
    return node;
}

UiOf<Button> UiNode::Button(std::string label, std::string icon, ButtonLook look) const {
    const auto button = Pressable(label).AsRow().Centred().Gap(6).MinHeight(theme::controlHeight);
    // An icon cuts the first padding from 16 to 12. The test has to come before the icon's name is
    // moved away below.
    button.Pad({icon.empty() ? 16.0F : 12.0F, 16, 4, 4}).Radius(theme::radius + 2);
    if (!icon.empty()) button->icon = button.Icon(std::move(icon), 18);
    button->label = button.Text(std::move(label), TextStyle{Font::Heading, 15}).Named("Label").OneLine();
    return button.Look(look);
}

UiOf<Button> UiNode::Button(std::string label, ButtonLook look) const {
    return Button(std::move(label), "", look);
}

UiOf<Button> UiNode::IconButton(std::string icon, ButtonLook look, float size) const {
    const auto button = Pressable(icon).Centred().Size(size, size).Radius(theme::round);
    // The glyph takes 56% of the button in whole units: a size of 40 gives 22.4, so 22.
    button->icon = button.Icon(std::move(icon), std::round(size * 0.56F));
    return button.Look(look);
}

UiOf<Toggle> UiNode::Toggle(std::string label) const {
    const Ui row = Row(label).Pad({0, qs::Toggle::switchSize.x + theme::gap, 0, 0}).MinHeight(30);
    row.Add<qs::Toggle>();
    row.Text(std::move(label), theme::label).Named("Label");
    return row;
}

UiOf<Slider> UiNode::Slider(float minValue, float maxValue) const {
    const Ui node = Child("Slider");
    auto& slider = node.Add<qs::Slider>();
    slider.minValue = minValue;
    slider.maxValue = maxValue;
    return node;
}

UiOf<Dropdown> UiNode::Dropdown(std::vector<std::string> options) const {
    const Ui row = Row("Dropdown").Pad({12, 8, 4, 4}).MinHeight(theme::controlHeight).MinWidth(140);
    row.Background(theme::sunken, theme::radius).Outline(theme::line);
    auto& dropdown = row.Add<qs::Dropdown>();
    dropdown.options = std::move(options);
    dropdown.label = row.Text().Named("Label").OneLine().Grow();
    // Options and label are in place first, ready for whatever setting the value does with them.
    dropdown.SetValueSilently(0);
    row.Icon("expand_more", theme::iconSize, theme::muted);
    return row;
}

UiOf<InputField> UiNode::Field(std::string placeholder, int characterLimit) const {
    const Ui node = Child("Field");
    auto& field = node.Add<InputField>();
    field.placeholder = std::move(placeholder);
    field.characterLimit = characterLimit;
    return node;
}

// Returns the row, not the label, so what a caller adds next lands beside the text.
Ui UiNode::Labelled(std::string label, float labelWidth) const {
    const Ui row = Row(label);
    row.Text(std::move(label), theme::label).Named("Label").Width(labelWidth);
    return row;
}

}  // namespace qs
