#pragma once

#include <deque>
#include <vector>

#include "player/avatar/Player.h"

namespace qs {

/// Shows and hides what one avatar holds, by action ID. Every copy of the avatar has the same entries.
class SetItemActionID : public Component {
public:
    struct ItemID {
        Ref<SceneObject> itemGameObject;  ///< May be empty.
        int actionID = 0;
        Event<> activateEvent;
        Event<> deactivateEvent;
        bool canBeRemovedByOtherItems = true;
    };

    std::deque<ItemID> itemIDs;
    std::vector<int> currentItems;  ///< Indexes into `itemIDs`, in the order they were switched on.

    /// IDs 0 and -1 match every entry; 0 spares those that other items may not remove.
    void SetActionID(int id, Player::TriggerActionType type, bool disablePrevious);

    std::vector<int> GetActiveIDs() const { return currentItems; }
    /// The indexes come from another client; one outside the list is ignored.
    void SetActiveIDs(const std::vector<int>& indexes);

private:
    void RemovePrevious(int id);
    /// Switches off the active entry with that index in `itemIDs`.
    void RemoveSpecific(int index);
};

}  // namespace qs
