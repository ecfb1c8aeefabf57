/*
 * Describes one passport sticker: its kind, text, faction and date, in a form that can be stored
 * with the profile.
 */
#pragma once

#include "foundation/profile/Faction.h"

namespace qs {

enum class StickerType {
    XP_5,
    XP_20,
    XP_50,
    XP_100,
    Event,
    FactionQuestComplete,
    FreeCoffee,
    Free3DPrint,
    FreePopCorn,
    Balloon_Attend_AA,
    Balloon_Attend_CT,
    Balloon_Attend_FA,
    Balloon_Attend_VC,
    Stickers,
};
// Repeats the enumerators by name, so a change to the enum has to be made here too.
QS_ENUM(StickerType, XP_5, XP_20, XP_50, XP_100, Event, FactionQuestComplete, FreeCoffee, Free3DPrint,
        FreePopCorn, Balloon_Attend_AA, Balloon_Attend_CT, Balloon_Attend_FA, Balloon_Attend_VC, Stickers)

struct PassportStickerData {
    StickerType stickerType = StickerType::XP_5;
    MaybeText description;
    Faction stickerFaction = Faction::creativeTech;
    MaybeText dateAchieved;  ///< A ShortDate.
};
QS_RECORD(PassportStickerData, stickerType, description, stickerFaction, dateAchieved)

}  // namespace qs
