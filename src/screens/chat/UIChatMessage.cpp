#include "screens/chat/UIChatMessage.h"

#include "engine/animation/Animator.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "foundation/util/ExtensionMethods.h"
#include "screens/menus/UISettings.h"
#include "screens/widgets/ScreenPoint.h"

namespace qs {
namespace {

constexpr int lineLength = 24;
constexpr float bubbleHeight = 1.5F;  ///< Metres above the speaker's feet.
constexpr const char* dot = "•";

/// The wrapped line in parts of up to `lines` lines each.
std::vector<std::string> Pages(const std::string& wrapped, int lines) {
    std::vector<std::string> pages;
    int count = 0;
    for (const std::string& line : Split(wrapped, '\n')) {
        if (count++ % lines == 0) {
            pages.push_back(line);
        } else {
            pages.back() += "\n" + line;
        }
    }
    return pages;
}

}  // namespace

void UIChatMessage::SendChatMessage(const std::string& message, SceneObject* /*sender*/) {
    if (message != shown && UISettings::settings().soundValue > 0.1F)
        Service<Audio>().PlayAttached(messageAudio.pathOrId, object());

    shown = ExtensionMethods::SpliceText(message, lineLength);
    pages = Pages(shown, pageLines);
    chatText->text = pages.front();
    lineTime = showTime = 2 + 0.2F * float(TextLength(shown));
    showingMessage = true;
    if (!messageRoutine.IsRunning()) messageRoutine = Run(ShowThenDestroy());
}

void UIChatMessage::OpenCloseChat(bool open, SceneObject* /*sender*/) {
    // Also while a line shows: else the dots would come back after it, and stay for good.
    typing = open;
    if (!open || messageRoutine.IsRunning()) return;
    chatText->text.clear();
    shown.clear();
    messageRoutine = Run(ShowThenDestroy());
}

Routine UIChatMessage::ShowThenDestroy() {
    animator->SetBool("Show", true);
    do {
        for (float dotTime = 0; !showingMessage && typing;) {
            dotTime -= Time::Delta();
            if (dotTime <= 0) {
                chatText->text = shown = TextLength(chatText->text) > 2 ? dot : chatText->text + dot;
                dotTime = 1;
            }
            co_await NextFrame();
        }
        typing = false;

        while (showTime > 0) {
            showTime -= Time::Delta();
            TurnPage();
            co_await NextFrame();
        }
        showingMessage = false;
    } while (typing);
    animator->SetBool("Show", false);
}

// Each part of a long line stays for its share of the line's time, by its number of characters.
void UIChatMessage::TurnPage() {
    if (pages.size() < 2 || !showingMessage) return;
    float left = (lineTime - showTime) / lineTime * float(TextLength(shown));
    for (const std::string& page : pages) {
        left -= float(TextLength(page)) + 1;
        if (left < 0 || &page == &pages.back()) {
            if (chatText->text != page) chatText->text = page;
            return;
        }
    }
}

void UIChatMessage::OnLateFrame() {
    if ((!typing && !showingMessage) || !Player::localPlayer) return;

    SceneObject& bubble = *object().Children().at(0);
    const Vector3 speaker = object().Parent()->Position();
    const auto point = ScreenPoint(speaker + Vector3::up * bubbleHeight);
    const float distance = Distance(speaker, Player::localPlayer->object().Position());
    bubble.SetLocalScale(Vector3::one * (point ? scaleAwayFromCamera(distance) : 0));
    if (point) RectTransform::Of(bubble).SetScreenPosition(*point);
}

}  // namespace qs
