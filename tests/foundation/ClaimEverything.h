/*
 * Claims, from the visitor's own game, each item, find, lecturer's video and quest reward listed
 * there, all within one Do, so that no time passes between the claims. It calls the commands
 * directly instead of ClientAddXP, which leaves the decision to the server. The visitor must
 * already have an avatar.
 */
#pragma once

#include "foundation/profile/AwardCatalogue.h"
#include "foundation/profile/UserProfile.h"
#include "npc/registry/NPCDialogueDB.h"
#include "player/avatar/Player.h"
#include "support/game/Visitor.h"
#include "world/items/ItemCatalogue.h"

namespace qs {

/// Every award that the campus lists, as one packet of commands would claim them.
inline void ClaimEverything(Visitor& visitor) {
    visitor.Do([&] {
        UserProfile& own = *visitor.player().userProfile;
        for (const ItemContainer& container : Service<ItemCatalogue>().items)
            own.CmdClientAddXP(XPEventType::Item, container.item.ID, Faction::general);
        const AwardCatalogue& catalogue = Service<AwardCatalogue>();
        for (const auto& [id, places] : catalogue.finds)
            own.CmdClientAddXP(XPEventType::WardrobePickup, id, Faction::general);
        for (const auto& npc : FindInScene<NPCDialogueDB>()->NPCDialogueChains)
            own.CmdClientAddXP(XPEventType::InformationalVideo, npc->introURL, Faction::general);
        // A quest reward is claimed by its amount and quest, not by its index, so two equal
        // amounts in one quest send the same claim twice.
        for (const auto& [id, quest] : catalogue.quests) {
            for (const int xp : quest.xpRewards) own.CmdClientAddXPValue(xp, Faction::general, id);
        }
    });
}

}  // namespace qs
