#include "player/camera/Hoverable.h"

#include "engine/core/Time.h"
#include "player/avatar/Player.h"
#include "screens/widgets/UIHoverText.h"

namespace qs {

void Hoverable::OnEnable() {
    if (overrideUIHoverText) Listen(OnNewHoverStay, &Hoverable::HoverStay);
}

// Looked up when it is needed, since the shared tooltip may be built after the things that use it.
UIHoverText* Hoverable::Tooltip() const {
    return overrideUIHoverText ? overrideUIHoverText : UIHoverText::instance.Get();
}

void Hoverable::HoverOn() {
    if (Tooltip()) Tooltip()->SetDetails(*this);
}

void Hoverable::HoverOff() {
    if (!overrideStay && Tooltip()) Tooltip()->Hide(true);
}

void Hoverable::SetDetails(std::string title, std::string description) {
    hoverTitle = std::move(title);
    hoverDescription = std::move(description);
}

void Hoverable::HoverStayOn() {
    if (overrideStay) return;
    HoverOn();
    OnNewHoverStay.Raise(this);
    overrideStay = true;
    if (Tooltip()) Tooltip()->Select();
    Player::OnSetDestination.Join(*this, &Hoverable::OnDestinationSet);
    StopAllRoutines();
    Run(UnpinLater());
}

void Hoverable::HoverStay(Hoverable* pinned) {
    if (pinned == this) return;
    overrideStay = false;
    HoverOff();
    if (Tooltip()) Tooltip()->Deselect();
    Player::OnSetDestination.Leave(*this);
}

void Hoverable::OnDestinationSet(Vector3, bool) { OnNewHoverStay.Raise(nullptr); }

// The time stands still while the pointer rests on the tooltip, so that the chat button does not go from
// under a person who is on the way to it, or has just reached it, and let the click through to the ground.
Routine Hoverable::UnpinLater() {
    for (float waitingTimeout = 5; waitingTimeout > 0;) {
        co_await NextFrame();
        if (!overrideStay) co_return;
        if (!Tooltip() || !Tooltip()->IsUnderPointer()) waitingTimeout -= Time::Delta();
    }
    OnNewHoverStay.Raise(nullptr);
}

}  // namespace qs
