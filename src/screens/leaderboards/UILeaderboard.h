#pragma once

#include "foundation/account/Leaderboard.h"
#include "foundation/util/ObjectPool.h"

namespace qs {

class LeaderboardPodium;
class Text;

class UILeaderboardEntry : public Component {
public:
    Ref<Text> nameText;
    Ref<Text> valueText;

    void SetLeaderboardEntry(const LeaderboardEntry& entry);
};

class PoolUILeaderboardEntry : public ObjectPool<UILeaderboardEntry> {};

/// Lists the players by one statistic, as the server last sent it.
class UILeaderboard : public Component {
public:
    Ref<PoolUILeaderboardEntry> poolUILeaderboardEntry;  ///< The rows are its children.
    std::string statisticKey;
    Ref<LeaderboardPodium> leaderboardPodium;  ///< Optional.

    void LeaderboardUpdated(const std::string& key, const Shared<Leaderboard>& leaderboard);

private:
    void OnEnable() override;

    std::vector<Ref<UILeaderboardEntry>> existingEntries;
};

}  // namespace qs
