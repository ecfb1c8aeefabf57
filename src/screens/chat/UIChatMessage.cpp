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

}  // namespace

void UIChatMessage::SendChatMessage(const std::string& message, SceneObject* /*sender*/) {
    if (message != chatText->text && UISettings::settings().soundValue > 0.1F)
        Service<Audio>().PlayAttached(messageAudio.pathOrId, object());

    chatText->text = ExtensionMethods::SpliceText(message, lineLength);
    showTime = 2 + 0.2F * float(TextLength(chatText->text));
    showingMessage = true;
    if (!messageRoutine.IsRunning()) messageRoutine = Run(ShowThenDestroy());
}

void UIChatMessage::OpenCloseChat(bool open, SceneObject* /*sender*/) {
    // Also while a line shows: else the dots would come back after it, and stay for good.
    typing = open;
    if (!open || messageRoutine.IsRunning()) return;
    chatText->text.clear();
    messageRoutine = Run(ShowThenDestroy());
}

Routine UIChatMessage::ShowThenDestroy() {
    animator->SetBool("Show", true);
    do {
        for (float dotTime = 0; !showingMessage && typing;) {
            dotTime -= Time::Delta();
            if (dotTime <= 0) {
                chatText->text = TextLength(chatText->text) > 2 ? dot : chatText->text + dot;
                dotTime = 1;
            }
            co_await NextFrame();
        }
        typing = false;

        while (showTime > 0) {
            showTime -= Time::Delta();
            co_await NextFrame();
        }
        showingMessage = false;
    } while (typing);
    animator->SetBool("Show", false);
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
