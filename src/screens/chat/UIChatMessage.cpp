#include "screens/chat/UIChatMessage.h"

#include "engine/animation/Animator.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/device/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiGeometry.h"
#include "foundation/util/ExtensionMethods.h"
#include "npc/quest_ui/UIQuestActiveHint.h"
#include "screens/menus/UISettings.h"
#include "screens/widgets/ScreenPoint.h"

namespace qs {
namespace {

constexpr int lineLength = 24;
constexpr float bubbleHeight = 1.5F;  ///< Metres above the speaker's feet.
constexpr const char* dot = "•";
constexpr float crowdGap = 10;     ///< Pixels between bubbles raised one over another; a tail spans it.
constexpr float topClear = 0.12F;  ///< Of the screen's height, left to the display's top row.

struct Placed {
    RectTransform* box;
    Rect rect;
    float distance;  ///< Of the speaker from the camera, in metres.
};

/// The quest hint stands below the display's top row; on an upright phone it spans most of the width.
std::optional<Rect> ShownQuestHint() {
    static PeerLocal<Ref<UIQuestActiveHint>> hint;
    if (!hint) hint = FindInScene<UIQuestActiveHint>();
    if (!hint || !hint->canvasGroup || hint->canvasGroup->alpha <= 0) return {};
    const Canvas* layer = hint->object().FindInParents<Canvas>();
    if (!hint->object().IsActiveInHierarchy() || (layer && !layer->IsEnabled())) return {};
    return RectTransform::Of(hint->object()).ScreenRect();
}

/// Raised until it overlaps none of those already placed: nothing when it would then leave the screen or run
/// under the quest hint.
std::optional<Rect> ClearOf(Rect rect, const std::vector<Placed>& placed, std::optional<Rect> hint) {
    const float top = Screen::Size().y * (1 - topClear);
    const auto isInRoom = [&] { return rect.max.y <= top && !(hint && HasArea(Intersection(rect, *hint))); };
    for (bool moved = true; moved && isInRoom();) {
        moved = false;
        for (const Placed& other : placed) {
            if (!HasArea(Intersection(rect, other.rect))) continue;
            const float rise = other.rect.max.y + crowdGap - rect.min.y;
            rect = {rect.min + Vector2{0, rise}, rect.max + Vector2{0, rise}};
            moved = true;
        }
    }
    if (!isInRoom()) return {};
    return rect;
}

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
    // Wrapped as it is shown, so that a long line that comes twice (the speaker's own echo, then the server's
    // copy) sounds once, as a short one does.
    std::string wrapped = ExtensionMethods::SpliceText(message, lineLength);
    if (wrapped != shown && UISettings::settings().soundValue > 0.1F)
        Service<Audio>().PlayAttached(messageAudio.pathOrId, object());

    shown = std::move(wrapped);
    pages = Pages(shown, pageLines);
    ShowText(pages.front());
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
            if (chatText->text != page) ShowText(page);
            return;
        }
    }
}

void UIChatMessage::ShowText(const std::string& text) {
    chatText->text = text;
    changedAt = Time::Now();
}

void UIChatMessage::OnCreate() {
    baseOrder = object().Get<Canvas>().sortOrder.value_or(0);
    bubbles.Get().emplace_back(this);
}

void UIChatMessage::OnDestroy() {
    std::erase_if(bubbles.Get(),
                  [this](const Ref<UIChatMessage>& bubble) { return !bubble || bubble == this; });
}

void UIChatMessage::OnLateFrame() {
    if (std::exchange(placedInFrame.Get(), Time::FrameCount()) != Time::FrameCount()) PlaceAll();
}

bool UIChatMessage::IsAnyShownOver(Rect area) {
    return std::ranges::any_of(bubbles.Get(), [&](const Ref<UIChatMessage>& speech) {
        if (!speech || !speech->IsUp()) return false;
        SceneObject& bubble = *speech->object().Children().at(0);
        return bubble.LocalScale().x > 0 &&
               HasArea(Intersection(RectTransform::Of(bubble).ScreenRect(), area));
    });
}

// Bubbles over a crowd would lie one over another, and only the one drawn last could be read. So the nearest
// stands over its speaker, and each one behind it is raised clear of those in front while the screen has
// room. Where it has none the newest line is drawn over the others, so that each can be read while it is new.
void UIChatMessage::PlaceAll() {
    if (!Player::localPlayer) return;
    std::vector<std::pair<UIChatMessage*, Placed>> shownNow;
    for (const Ref<UIChatMessage>& speech : bubbles.Get()) {
        if (!speech || !speech->IsUp()) continue;
        SceneObject& bubble = *speech->object().Children().at(0);
        const Vector3 speaker = speech->object().Parent()->Position();
        const auto point = ScreenPoint(speaker + Vector3::up * bubbleHeight);
        const float distance = Distance(speaker, Player::localPlayer->object().Position());
        bubble.SetLocalScale(Vector3::one * (point ? speech->scaleAwayFromCamera(distance) : 0));
        if (!point) continue;
        RectTransform& box = RectTransform::Of(bubble);
        box.SetScreenPosition(*point);
        const SceneObject& eye = Player::camera ? Player::camera->object() : Player::localPlayer->object();
        const float fromCamera = Distance(speaker, eye.Position());
        shownNow.emplace_back(speech.Get(), Placed{&box, box.ScreenRect(), fromCamera});
    }

    std::ranges::sort(shownNow, {}, [](const auto& bubble) { return bubble.second.distance; });
    const std::optional<Rect> hint = shownNow.size() > 1 ? ShownQuestHint() : std::nullopt;
    std::vector<Placed> placed;
    for (auto& [speech, bubble] : shownNow) {
        if (const std::optional<Rect> clear = ClearOf(bubble.rect, placed, hint);
            clear && *clear != bubble.rect) {
            bubble.rect = *clear;
            bubble.box->SetScreenPosition({clear->Centre().x, clear->min.y});
        }
        placed.push_back(bubble);
    }

    std::ranges::sort(shownNow, std::greater{}, [](const auto& bubble) { return bubble.first->changedAt; });
    for (int rank = 0; rank < int(shownNow.size()); ++rank)
        shownNow[rank].first->object().Get<Canvas>().sortOrder = shownNow[rank].first->baseOrder - rank;
}

}  // namespace qs
