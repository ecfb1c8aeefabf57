/*
 * Keeps a chosen index within the options and shows its text in the label. A click builds a
 * separate list over the screen and starts a routine that watches it until it must go. Choosing an
 * option closes the list before it sets the value. list_ doubles as the open flag: nothing here
 * resets it, so the Ref has to test false once its object is destroyed.
 */
#include "engine/ui/Dropdown.h"

#include "engine/core/Scene.h"
#include "engine/device/Screen.h"
#include "engine/ui/Ui.h"

namespace qs {

void Dropdown::SetValue(int index) {
    // Compared after the clamp: with three options and value 2, SetValue(9) stays at 2 and raises
    // nothing.
    const int before = value_;
    SetValueSilently(index);
    if (value_ != before) onChanged.Raise(value_);
}

void Dropdown::SetValueSilently(int index) {
    // The inner max keeps the bounds in order when there are no options; the value is then 0.
    value_ = std::clamp(index, 0, std::max(int(options.size()) - 1, 0));
    ShowChoice();
}

void Dropdown::ShowChoice() {
    if (label) label->text = value_ < int(options.size()) ? options[value_] : "";
}

void Dropdown::Advance(float seconds) {
    Widget::Advance(seconds);
    // options and label are public and can change unannounced, so the text is refreshed here.
    ShowChoice();
}

void Dropdown::OnPointerClick(const PointerEvent&) {
    if (!IsInteractable() || options.empty() || list_) return;
    OnAnyClick.Raise(*this);
    list_ = Instantiate([this](SceneObject& root) { BuildList(root); });
    Run(CloseWhenHidden());
}

void Dropdown::BuildList(SceneObject& root) {
    root.name = "Dropdown list";
    const Ui screen = Ui::Screen(root, theme::popupOrder);
    screen.Child("Outside")
        .Fill()
        .Background(Colour::clear)
        .Add<PressEvents>()
        .onDown.Join(*this, &Dropdown::Close);

    const Canvas& canvas = root.Get<Canvas>();
    const Rect own{rect().LocalToScreen({}) / canvas.ScaleFactor(),
                   rect().LocalToScreen(rect().Size()) / canvas.ScaleFactor()};
    const float above = canvas.Size().y - own.max.y;
    // Y points up, so own.min.y is the room below. With 200 below and 500 above the list opens
    // upwards; 250 below is enough to open downwards.
    const bool opensDown = own.min.y >= std::min(above, 240.0F);
    const float room = (opensDown ? own.min.y : above) - theme::margin;
    const Vector2 offset{own.min.x, opensDown ? own.min.y - theme::gapSmall : own.max.y + theme::gapSmall};
    const Ui card = screen.Card("List").Pad(6).Radius(theme::radius + 4).Outline(theme::line);
    card.Anchor(Align::BottomLeft, offset)
        .Pivot({0, opensDown ? 1.0F : 0.0F})
        .Width(own.Size().x)
        .MaxHeight(std::min(room, 260.0F));

    const auto list = card.Scroll();
    list.Gap(2).Pad(0);
    RectTransform* current = nullptr;
    for (int i = 0; i < int(options.size()); ++i) {
        const auto option = list.Pressable(options[i])
                                .Pad({10, 7})
                                .Background(i == value_ ? theme::accentSoft : Paint(Colour::clear), 8);
        option.Text(options[i], i == value_ ? theme::label.In(theme::accentInk) : theme::body);
        option.OnClick(*this, [this, i] {
            Close();
            SetValue(i);
        });
        if (i == value_) current = &option.rect();
    }
    if (current) list->Reveal(*current);
}

Routine Dropdown::CloseWhenHidden() {
    // The list was placed for this screen size and is not moved later, so a resize closes it.
    const Vector2 screenSize = Screen::Size();
    while (list_ && IsInteractable() && Screen::Size() == screenSize) co_await NextFrame();
    Close();
}

void Dropdown::Close() {
    if (list_) list_->DestroyNow();
}

void Dropdown::OnDisable() {
    Widget::OnDisable();
    Close();
}

}  // namespace qs
