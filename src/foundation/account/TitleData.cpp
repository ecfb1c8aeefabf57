/*
 * Keeps one XP total for each faction, adds awards to it within the range of an int, and reads it
 * back by faction.
 */
#include "foundation/account/TitleData.h"

namespace qs {

FactionXPLeaderboard::FactionXPLeaderboard() {
    for (int faction = 0; faction < factionCount; ++faction)
        factionXPs.push_back(Shared<FactionXP>::New(Faction(faction), 0));
}

FactionXPLeaderboard& FactionXPLeaderboard::operator+=(const FactionXP& award) {
    for (const Shared<FactionXP>& entry : factionXPs) {
        if (!entry || entry->faction != award.faction) continue;
        // Summed in 64 bits, since two ints can overflow: 2147483000 plus 1000 stops at
        // 2147483647, and 50 minus 80 stops at 0.
        entry->factionXP =
            int(std::clamp<std::int64_t>(std::int64_t(entry->factionXP) + award.factionXP, 0, INT32_MAX));
    }
    return *this;
}

int FactionXPLeaderboard::TotalOf(Faction faction) const {
    for (const Shared<FactionXP>& entry : factionXPs) {
        if (entry && entry->faction == faction) return std::max(entry->factionXP, 0);
    }
    return 0;
}

}  // namespace qs
