#include "foundation/account/StatisticsSync.h"

#include "engine/core/Application.h"
#include "engine/net/Wire.h"
#include "foundation/account/AccountManager.h"
#include "foundation/account/BackendClient.h"
#include "foundation/util/NameRules.h"

namespace qs {
namespace {

constexpr std::array boardKeys{xpStatistic, balloonsStatistic};

/// A stored profile is whatever its owner's client wrote, so it may be unreadable or too large to send.
Shared<ProfileData> LeaderProfile(const std::string& storedText) {
    constexpr std::size_t largest = 32 << 10;
    try {
        const auto profile = PublicView(FromJson<Shared<ProfileData>>(Json::Parse(storedText)));
        return ToWire(profile).size() <= largest ? profile : nullptr;
    } catch (const std::runtime_error&) {
        return nullptr;
    }
}

}  // namespace

void StatisticsSync::OnCreate() {
    for (const char* key : boardKeys)
        object().Get<AccountManager>().leaderboards[key] = Shared<Leaderboard>::New(key);
    Application::HoldQuit(*this, [this] { return !pending_.empty(); });
}

void StatisticsSync::OnStart() {
    Run(KeepWriting());
    Run(KeepRefreshing());
}

void StatisticsSync::Set(const std::string& playerID, const std::string& key, int value) {
    pending_[{playerID, key}].value = value;
}

Routine StatisticsSync::KeepWriting() {
    for (;;) {
        co_await UnscaledSeconds(0.5F);
        constexpr int mostAtOnce = 32;
        int count = 0;
        for (auto& [statistic, pending] : pending_) {
            if (++count > mostAtOnce) break;
            if (!pending.underWay) Write(statistic, pending);
        }
    }
}

void StatisticsSync::Write(const Statistic& statistic, Pending& pending) {
    pending.underWay = true;
    const auto stored = [this, statistic, value = pending.value] {
        boardsAreStale_ = true;
        pending_[statistic].underWay = false;
        if (pending_[statistic].value == value) pending_.erase(statistic);
    };
    const auto failed = [this, statistic](const calls::Error& error) {
        pending_[statistic].underWay = false;
        if (error.IsPassing()) return;
        Log::Warning("A statistic was refused: {}", error.report);
        pending_.erase(statistic);
    };
    const calls::UpdateStatistic call{statistic.first, statistic.second, pending.value};
    Service<BackendClient>().Send(call, {*this, stored}, {*this, failed});
}

Routine StatisticsSync::KeepRefreshing() {
    // Now and then without a reason too: other servers' players score, and leaders change their look.
    constexpr int roundsBetweenRefreshes = 5;
    for (int round = 0;; ++round) {
        if (std::exchange(boardsAreStale_, false) || round % roundsBetweenRefreshes == 0) {
            for (const char* key : boardKeys) {
                const auto received = [this, key](const calls::Ranking& ranking) { Announce(key, ranking); };
                Service<BackendClient>().Send(calls::GetLeaderboard{key}, {*this, received});
            }
        }
        co_await UnscaledSeconds(3);
    }
}

void StatisticsSync::Announce(const std::string& key, const calls::Ranking& ranking) {
    // Every board, podium and Hall of Fame shows what is announced here, to everyone, and a stored name or
    // faculty may be from before the rules held, or written past them.
    const auto board = Shared<Leaderboard>::New(key, LeaderProfile(ranking.leaderProfile));
    if (const auto& leader = board->leaderProfileData) {
        leader->transformPosRot = {};  // A stroll is no news.
        leader->nickname = NameRules::Shown(leader->nickname);
        if (!NameRules::MayHave(leader->faction, ranking.leaderIsStaff)) leader->faction = Faction::guest;
    }
    for (const calls::Rank& rank : ranking.ranks) {
        board->leaderboardEntries.push_back(Shared<LeaderboardEntry>::New(
            NameRules::Shown(rank.displayName), rank.playerId, rank.position, rank.value));
    }
    const auto previous = std::exchange(object().Get<AccountManager>().leaderboards[key], board);
    if (ToWire(previous) != ToWire(board)) AccountManager::OnLeaderboardUpdated.Raise(key, board);
}

}  // namespace qs
