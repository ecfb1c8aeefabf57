/*
 * Runs one chat tab, whose clicks go on to the page handed over in SetPage. SetPage must come
 * first, since both a click and Dispose go through the references it stores. The notification dot
 * and its pulsing routine start and stop together, and a single handle keeps hold of that routine.
 */
#include "screens/chat/UIDirectChatButton.h"

#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/chat/UIDirectChatPage.h"

namespace qs {

void UIDirectChatButton::SetPage(UIDirectChatPage& page, POOL_UIDirectChatButton& pool) {
    uIDirectChatPage = page;
    poolUIDirectChatButton = pool;
    object().SetAsLastSibling();
    auto& button = object().Get<Button>();
    // A tab out of the pool may still carry the handler of its last use, and two handlers would
    // activate twice for one click.
    button.onClick.Clear();
    button.onClick.Join(*this, &UIDirectChatButton::Activate);
}

void UIDirectChatButton::Activate() { uIDirectChatPage->Activate(); }

void UIDirectChatButton::SetOpen(bool open) {
    border->SetActive(!open);
    minimiseOverlay->object().SetActive(open);
}

void UIDirectChatButton::SetLetter(char32_t letter, Faction faction) {
    std::string text;
    AppendCharacter(text, letter);
    const Colour colour = ProfileDataExtensions::GetColour(faction);
    buttonText->text = ToUpper(text);
    buttonText->colour = theme::TextOn(colour);
    buttonImage->colour = minimiseOverlay->colour = colour;
}

void UIDirectChatButton::SetSelected(bool selected) { arrowImage->object().SetActive(selected); }

void UIDirectChatButton::EnableNotification() {
    // Without this a second call would start another pulse and lose the handle of the first.
    if (notification->IsActive()) return;
    notification->SetActive(true);
    pulse = Run(Pulse());
}

void UIDirectChatButton::DisableNotification() {
    pulse.Stop();
    // The pulse can be stopped halfway, at a scale such as 1.05, which the next showing would
    // otherwise start from.
    notification->SetLocalScale(Vector3::one);
    notification->SetActive(false);
}

Routine UIDirectChatButton::Pulse() {
    while (true) {
        co_await Seconds(3);
        for (const Vector3 goal : std::array{Vector3::one * 1.1F, Vector3::one}) {
            while (notification->LocalScale() != goal) {
                notification->SetLocalScale(MoveTowards(notification->LocalScale(), goal, 5 * Time::Delta()));
                co_await NextFrame();
            }
        }
    }
}

void UIDirectChatButton::Dispose() {
    DisableNotification();
    poolUIDirectChatButton->ReturnToObjectPool(*this);
}

}  // namespace qs
