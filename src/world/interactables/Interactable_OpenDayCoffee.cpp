/*
 * Lets this client claim a free coffee once: it shows a sticker with the local date and time,
 * raises the found and success events, then has the player object claim the cup by its network
 * identity.
 */
#include "world/interactables/Interactable_OpenDayCoffee.h"

#include "engine/core/Log.h"
#include "foundation/util/Dates.h"
#include "player/avatar/Player.h"
#include "screens/journal/UIJournal.h"
#include "world/LocalPlayer.h"
#include "world/items/AwardSticker.h"
#include "world/items/PassportStickerData.h"

namespace qs {

void Interactable_OpenDayCoffee::Interact() {
    Log::Info("Coffee {0} {1}", claimed ? "already claimed." : "claimed!", object().Position().ToText());
    if (claimed) return;
    // Set before the rest, so that a repeated use ends at the check above.
    claimed = true;

    const DateTime now = DateTime::LocalNow();
    // The cup goes for everyone, so the passport shows what it left.
    UIJournal::Instance()->PopupPassportUI(AwardSticker(StickerType::FreeCoffee, LocalFaction(),
                                                        "Free Coffee Found!",
                                                        ShortDate(now) + now.ToText(" %H:%M")));
    Found();
    NetworkedInteractable::Interact();
    Player::localPlayer->ClaimCoffee(Identity());
}

}  // namespace qs
