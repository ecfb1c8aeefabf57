/*
 * Describes one statistic's ranking as records that convert to and from JSON, with the entries
 * beside the leader's profile, and names two statistics by key.
 */
#pragma once

#include "foundation/profile/ProfileData.h"

namespace qs {

constexpr const char* xpStatistic = "XP";
constexpr const char* balloonsStatistic = "Balloons";

struct LeaderboardEntry {
    MaybeText DisplayName;
    MaybeText BackendPlayerId;
    int Position = 0;  ///< From 0.
    int StatValue = 0;
};
QS_RECORD(LeaderboardEntry, DisplayName, BackendPlayerId, Position, StatValue)

struct Leaderboard {
    MaybeText statisticKey;
    Shared<ProfileData> leaderProfileData;  ///< Its public view; absent while nobody leads.
    std::vector<Shared<LeaderboardEntry>> leaderboardEntries;
};
QS_RECORD(Leaderboard, statisticKey, leaderProfileData, leaderboardEntries)

}  // namespace qs
