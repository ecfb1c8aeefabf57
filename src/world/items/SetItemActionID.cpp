/*
 * Keeps `currentItems` in step with the objects that are on show. Both public setters end in
 * `SetActionID`, which walks the entries and switches each match on or off, and all switching off
 * goes through `RemoveSpecific`. Objects and events are touched only when an entry really changes
 * state, so repeating a request does nothing.
 */
#include "world/items/SetItemActionID.h"

#include <algorithm>

namespace qs {

using Effect = Player::TriggerActionType;

void SetItemActionID::SetActionID(int id, Effect type, bool disablePrevious) {
    if (disablePrevious) RemovePrevious(id);
    for (int index = int(itemIDs.size()) - 1; index >= 0; --index) {
        const ItemID& entry = itemIDs[index];
        if (entry.actionID != id && id != 0 && id != Player::allActions) continue;

        const bool isActive = std::ranges::find(currentItems, index) != currentItems.end();
        if (!isActive && (type == Effect::Enable || type == Effect::Toggle)) {
            currentItems.push_back(index);
            if (entry.itemGameObject) entry.itemGameObject->SetActive(true);
            entry.activateEvent.Raise();
        } else if (isActive && (type == Effect::Disable || type == Effect::Toggle)) {
            // With id 0, a protected entry with action ID 5 stays on, while -1 takes it off.
            const bool isSpared = id == 0 && entry.actionID != 0 && !entry.canBeRemovedByOtherItems;
            if (!isSpared) RemoveSpecific(index);
        }
    }
}

void SetItemActionID::SetActiveIDs(const std::vector<int>& indexes) {
    for (const int index : indexes) {
        if (index >= 0 && index < int(itemIDs.size()))
            SetActionID(itemIDs[index].actionID, Effect::Enable, false);
    }
}

void SetItemActionID::RemovePrevious(int id) {
    // This is a copy because `RemoveSpecific` erases from `currentItems` during the loop.
    const std::vector<int> latestFirst(currentItems.rbegin(), currentItems.rend());
    for (const int index : latestFirst) {
        if (itemIDs[index].actionID != id && itemIDs[index].canBeRemovedByOtherItems) RemoveSpecific(index);
    }
}

void SetItemActionID::RemoveSpecific(int index) {
    // An index that is no longer active ends here, so its event isn't raised twice.
    if (std::erase(currentItems, index) == 0) return;
    const ItemID& entry = itemIDs[index];
    if (entry.itemGameObject) entry.itemGameObject->SetActive(false);
    entry.deactivateEvent.Raise();
}

}  // namespace qs
