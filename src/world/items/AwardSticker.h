#pragma once

#include <string>

#include "foundation/profile/Faction.h"
#include "world/items/PassportStickerData.h"

namespace qs {

class PassportStickerContainer;

/// Puts a new sticker, dated today unless a date is given, into the passport. Gives the block that took it,
/// or null when there was no room.
PassportStickerContainer* AwardSticker(StickerType type, Faction faction, const std::string& description,
                                       std::string date = {});

}  // namespace qs
