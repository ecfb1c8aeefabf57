#pragma once

#include "foundation/profile/Faction.h"
#include "world/events/LMWebEvent.h"
#include "world/sticky_notes/StickyNoteData.h"

namespace qs {

struct FactionXP {
    Faction faction = Faction::creativeTech;
    int factionXP = 0;
};
QS_RECORD(FactionXP, faction, factionXP)

struct FactionXPLeaderboard {
    /// Starts with every faction at 0, in order.
    FactionXPLeaderboard();

    std::vector<Shared<FactionXP>> factionXPs;

    /// A total too large for its field stops at the limit.
    FactionXPLeaderboard& operator+=(const FactionXP& award);
    int TotalOf(Faction faction) const;
};
QS_RECORD(FactionXPLeaderboard, factionXPs)

/// What the servers gather for the whole open day.
struct TitleData {
    Shared<FactionXPLeaderboard> factionXPLeaderboard = Shared<FactionXPLeaderboard>::New();
    MaybeList<Shared<StickyNoteData>> availableStickyNotes;
    LMWebEventLastUpdated websiteEventsLastUpdated;
};
QS_RECORD(TitleData, factionXPLeaderboard, availableStickyNotes, websiteEventsLastUpdated)

}  // namespace qs
