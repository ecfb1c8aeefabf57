/*
 * Shows one statistic's board as pooled rows and passes its leader to the podium, if there is one.
 * Each update for its key replaces all rows.
 */
#include "screens/leaderboards/UILeaderboard.h"

#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "player/avatar/Player.h"
#include "screens/leaderboards/LeaderboardPodium.h"

namespace qs {

void UILeaderboardEntry::SetLeaderboardEntry(const LeaderboardEntry& entry) {
    // Positions count from 0, so the first player reads "1.".
    nameText->text = Format("{0}. {1}", entry.Position + 1, std::string(entry.DisplayName));
    valueText->text = std::to_string(entry.StatValue);
}

void UILeaderboard::OnEnable() { Listen(Player::OnLeaderboardUpdated, &UILeaderboard::LeaderboardUpdated); }

void UILeaderboard::LeaderboardUpdated(const std::string& key, const Shared<Leaderboard>& leaderboard) {
    if (key != statisticKey) return;
    // Rows go back before new ones are taken, so the pool can hand them out again.
    for (; !existingEntries.empty(); existingEntries.pop_back())
        poolUILeaderboardEntry->ReturnToObjectPool(*existingEntries.back());

    // Sorts a copy and leaves the received board's order alone.
    auto entries = leaderboard->leaderboardEntries;
    std::ranges::sort(entries, {}, [](const auto& entry) { return entry->Position; });
    for (const auto& entry : entries) {
        UILeaderboardEntry& row = poolUILeaderboardEntry->GetFromObjectPool();
        row.SetLeaderboardEntry(*entry);
        // A reused row may sit anywhere among its siblings; moving each to the end gives the
        // sorted order.
        row.object().SetAsLastSibling();
        existingEntries.emplace_back(row);
    }
    if (leaderboardPodium) leaderboardPodium->SetPodiumTobble(leaderboard->leaderProfileData);
}

}  // namespace qs
