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

constexpr float edgeGap = 6;  ///< Pixels kept free at the screen's edges.

/// Where bubbles may stand: the screen, less the display's top row.
Rect Room() {
    const Vector2 size = Screen::Size();
    return {{edgeGap, edgeGap}, {size.x - edgeGap, size.y * (1 - topClear)}};
}

Rect Moved(Rect rect, Vector2 by) { return {rect.min + by, rect.max + by}; }

/// Moved by the least that brings it into the room; one larger than the room keeps its bottom left inside.
Rect Inside(Rect rect, Rect room) {
    const auto shift = [](float low, float high, float roomLow, float roomHigh) {
        const float by = high > roomHigh ? roomHigh - high : 0;
        return low + by < roomLow ? roomLow - low : by;
    };
    return Moved(rect, {shift(rect.min.x, rect.max.x, room.min.x, room.max.x),
                        shift(rect.min.y, rect.max.y, room.min.y, room.max.y)});
}

/// Beside each side of what is taken, just clear of it, and inside the room.
void AddPlacesAround(Rect rect, Rect taken, Rect room, std::vector<Rect>& places) {
    const Vector2 size = rect.Size();
    const float x = rect.min.x;
    const float y = rect.min.y;
    for (const Vector2 corner :
         {Vector2{x, taken.max.y + crowdGap}, Vector2{x, taken.min.y - crowdGap - size.y},
          Vector2{taken.min.x - crowdGap - size.x, y}, Vector2{taken.max.x + crowdGap, y}})
        places.push_back(Inside({corner, corner + size}, room));
}

/// The place nearest to where the bubble would stand that overlaps nothing taken and is inside the room;
/// moving down costs twice as much, as it comes over the speakers. Nothing when there is none.
/// The quest hint gives way to a bubble over its own speaker, but one moved there would hide it for nothing.
std::optional<Rect> FreePlace(Rect rect, const std::vector<Rect>& taken, std::optional<Rect> hint) {
    const Rect room = Room();
    const Rect own = Inside(rect, room);
    std::vector<Rect> obstacles = taken;
    if (hint) obstacles.push_back(*hint);
    const auto isFree = [&](Rect place) {
        if (Intersection(place, room) != place) return false;
        const auto& near = place == own ? taken : obstacles;
        return std::ranges::none_of(near, [&](Rect other) { return HasArea(Intersection(place, other)); });
    };
    if (isFree(own)) return own;

    // Clear of one thing, then of two: enough for a crowd of a few.
    std::vector<Rect> places;
    for (const Rect& other : obstacles) AddPlacesAround(own, other, room, places);
    const std::size_t firstRound = places.size();
    for (std::size_t place = 0; place < firstRound; ++place)
        for (const Rect& other : obstacles) AddPlacesAround(places[place], other, room, places);

    const auto cost = [&](Rect place) {
        const Vector2 by = place.min - own.min;
        return std::abs(by.x) + (by.y < 0 ? -2 * by.y : by.y);
    };
    std::optional<Rect> best;
    for (const Rect& place : places)
        if (isFree(place) && (!best || cost(place) < cost(*best))) best = place;
    return best;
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
// stands over its speaker, and each one behind it moves the least that takes it clear of those in front, all
// inside the screen and below the display's top row. Where there is no room the newest line is drawn over
// the others, so that each can be read while it is new.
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
        // Else a new page would be placed at the size of the last for a frame, over its neighbours.
        if (speech->laidOut != speech->chatText->text) {
            box.RebuildLayout();
            speech->laidOut = speech->chatText->text;
        }
        const SceneObject& eye = Player::camera ? Player::camera->object() : Player::localPlayer->object();
        const float fromCamera = Distance(speaker, eye.Position());
        shownNow.emplace_back(speech.Get(), Placed{&box, box.ScreenRect(), fromCamera});
    }

    std::ranges::sort(shownNow, {}, [](const auto& bubble) { return bubble.second.distance; });
    const std::optional<Rect> hint = shownNow.size() > 1 ? ShownQuestHint() : std::nullopt;
    std::vector<Rect> taken;
    for (auto& [speech, bubble] : shownNow) {
        if (const std::optional<Rect> free = FreePlace(bubble.rect, taken, hint);
            free && *free != bubble.rect) {
            bubble.rect = *free;
            bubble.box->SetScreenPosition({free->Centre().x, free->min.y});
        }
        taken.push_back(bubble.rect);
    }

    std::ranges::sort(shownNow, std::greater{}, [](const auto& bubble) { return bubble.first->changedAt; });
    for (int rank = 0; rank < int(shownNow.size()); ++rank)
        shownNow[rank].first->object().Get<Canvas>().sortOrder = shownNow[rank].first->baseOrder - rank;
}

}  // namespace qs
