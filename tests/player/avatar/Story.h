#pragma once

#include "campus/GroundPlan.h"
#include "engine/animation/Animator.h"
#include "player/avatar/Player.h"
#include "player/camera/FreeLookCamera.h"
#include "support/game/OpenDay.h"
#include "world/items/InventoryManager.h"
#include "world/items/ItemCatalogue.h"
#include "world/items/SetItemActionID.h"

namespace qs {

/// On the green, with nothing in the way for twenty metres to the east.
constexpr Vector3 openLawn{36, 0, 24};

/// Gives the item and uses it, as a click in the journal does.
inline void Equip(Visitor& visitor, const char* itemID) {
    visitor.Do([&] {
        ItemContainer& item = Service<ItemCatalogue>().Get(itemID);
        item.item.isGained = true;
        visitor.player().TriggerAction(item);
    });
}

/// The action IDs of what that copy of an avatar shows.
inline std::vector<int> Shown(const Player& copy) {
    std::vector<int> actions;
    for (const int index : copy.actionIDItems->currentItems)
        actions.push_back(copy.actionIDItems->itemIDs[index].actionID);
    return actions;
}

/// Puts the avatar there, with itself and the camera looking that way.
inline void Stand(Visitor& visitor, Vector3 place, float yaw) {
    visitor.player().object().SetRotation(Quaternion::Yaw(yaw));
    visitor.Teleport(place);
}

}  // namespace qs
