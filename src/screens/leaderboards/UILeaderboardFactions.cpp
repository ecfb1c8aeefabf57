/*
 * Shows the factions' XP as bars on one common scale. Each update finds the highest total, then
 * every matching bar counts towards its own total over several frames.
 */
#include "screens/leaderboards/UILeaderboardFactions.h"

#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "player/avatar/Player.h"

namespace qs {

void UILeaderboardFactions::OnEnable() {
    Listen(Player::OnFactionXPLeaderboardUpdated, &UILeaderboardFactions::LeaderboardUpdated);
}

void UILeaderboardFactions::LeaderboardUpdated(const Shared<FactionXPLeaderboard>& leaderboard) {
    int highestXP = 0;
    for (const auto& total : leaderboard->factionXPs) highestXP = std::max(highestXP, total->factionXP);

    for (const auto& total : leaderboard->factionXPs) {
        for (const auto& bar : entries) {
            if (bar->faction == total->faction) bar->SetLeaderboardEntry(*total, highestXP);
        }
    }
}

void UILeaderboardFactionsEntry::SetLeaderboardEntry(const FactionXP& entry, int highestXP) {
    // Two counts running at once would both advance lastValue.
    updateValuesRoutine.Stop();
    updateValuesRoutine = Run(UpdateValueToMatch(entry, highestXP));
}

// Takes the entry by value, because the routine outlives the call that started it.
Routine UILeaderboardFactionsEntry::UpdateValueToMatch(FactionXP entry, int highestXP) {
    const bool fast = std::exchange(first, false);
    Show(lastValue, highestXP);

    // Each step is kept: on a busy day boards come faster than a count ends, and would each restart it from
    // 0.
    while (lastValue != entry.factionXP) {
        // The first count goes by time, 120 a second: 4 per frame at 30 frames. Later ones add 2
        // per frame.
        const std::int64_t step = fast ? std::int64_t(std::ceil(Time::Delta() * 120)) : 2;
        // The wider type keeps the sum from overflowing. A total below the shown value is taken at
        // once: from 10 to 7, min(12, 7) is 7.
        lastValue = int(std::min<std::int64_t>(lastValue + step, entry.factionXP));
        Show(lastValue, highestXP);
        co_await NextFrame();
    }
}

void UILeaderboardFactionsEntry::Show(int value, int highestXP) {
    // A leader with 12300 and an interval of 5000 gives a scale of 15000 and a fill of 0.82. If
    // all totals are 0 the scale is 0, and the check below avoids dividing by it.
    const float scale = std::ceil(float(highestXP) / float(xpInterval)) * float(xpInterval);
    valueText->text = std::to_string(value);
    valueFill->fillAmount = scale > 0 ? float(value) / scale : 0;
}

}  // namespace qs
