#include "screens/widgets/UIHoverText.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/device/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "player/avatar/Player.h"
#include "player/camera/Hoverable.h"
#include "screens/chat/UIDirectChat.h"
#include "screens/widgets/ScreenPoint.h"

namespace qs {
namespace {

constexpr float fadePerSecond = 3;
constexpr float followPerSecond = 10;
constexpr float flipMargin = 120;  ///< Pixels from the top edge.

void ShowLine(Text& line, const std::string& text) {
    line.text = text;
    line.object().SetActive(!text.empty());
}

}  // namespace

void UIHoverText::OnCreate() {
    if (singleton) instance = this;
    canvasGroup = object().Find<CanvasGroup>();
}

void UIHoverText::SetDetails(Hoverable& hoverable) {
    targetHoverable = hoverable;
    ++hovering;
    ShowLine(*titleText, hoverable.hoverTitle);
    ShowLine(*descriptionText, hoverable.hoverDescription);
    RectTransform::Of(object()).RebuildLayout();
}

void UIHoverText::Hide(bool clear) {
    if (clear) hovering = 0;
}

void UIHoverText::SetSelected(bool selected) {
    chatButton->SetActive(selected);
    canvasGroup->interactable = canvasGroup->blocksPointer = selected;
}

void UIHoverText::InitiateChat() {
    Log::Info("Initiate Chat");
    if (!player) player = object().FindInParents<Player>();
    UIDirectChat::Instance()->NewChatPage(*player, true, true);
    // Its work is done, and a pointer that rests on it would otherwise keep it over the chat.
    Hoverable::OnNewHoverStay.Raise(nullptr);
}

bool UIHoverText::IsUnderPointer() const {
    const SceneObject* hit = UiAt(Player::mousePosition);
    return hit && hit->IsInside(object());
}

std::optional<Vector2> UIHoverText::TargetOnScreen() const {
    const Vector3 position = targetHoverable->object().Position();
    if (!IsWithinLabelRange(position)) return {};
    return ScreenPoint(position + targetHoverable->hoverOffset);
}

void UIHoverText::OnLateFrame() {
    canvasGroup->alpha = MoveTowards(canvasGroup->alpha, showing ? 1 : 0, fadePerSecond * Time::Delta());
    if (!targetHoverable || hovering < 0) hovering = 0;

    const std::optional<Vector2> point = hovering > 0 ? TargetOnScreen() : std::nullopt;
    const bool wasShowing = std::exchange(showing, point.has_value());
    if (!point) return;

    RectTransform& box = RectTransform::Of(object());
    const Vector2 position =
        wasShowing ? Lerp(box.ScreenPosition(), *point, followPerSecond * Time::Delta()) : *point;
    SetFlipped(Screen::Size().y - position.y < flipMargin);
    // The tip of its tail touches the point, however tall the box, standing or hanging: a pivot of a fixed
    // share of the height put a name with a chat button a hand's breadth over the head standing, and one and
    // a half boxes under it hanging, further still on a larger screen.
    const float height = std::max(box.Size().y, 1.0F);
    box.pivot = {0.5F, flipped ? 1 + standOff / height : -standOff / height};
    box.SetScreenPosition(position);
}

void UIHoverText::SetFlipped(bool below) {
    if (std::exchange(flipped, below) == below) return;
    upArrow->SetActive(below);
    downArrow->SetActive(!below);
}

}  // namespace qs
