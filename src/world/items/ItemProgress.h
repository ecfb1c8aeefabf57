/*
 * Carries one item's saved flags between the inventory and the profile.
 */
#pragma once

#include "engine/core/Record.h"

namespace qs {

struct ItemProgress {
    MaybeText itemID;
    bool isGained = false;
    bool isEquipped = false;
};
QS_RECORD(ItemProgress, itemID, isGained, isEquipped)

}  // namespace qs
