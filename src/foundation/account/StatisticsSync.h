#pragma once

#include <map>

#include "backend/Calls.h"
#include "engine/core/Component.h"

namespace qs {

/// On the server, beside the account manager: takes players' statistics to the backend until they have
/// arrived, and brings the two leaderboards back.
class StatisticsSync : public Component {
public:
    void Set(const std::string& playerID, const std::string& key, int value);

private:
    struct Pending {
        int value = 0;
        bool underWay = false;
    };
    using Statistic = std::pair<std::string, std::string>;  ///< The player and the key.

    void OnCreate() override;
    void OnStart() override;

    Routine KeepWriting();
    void Write(const Statistic& statistic, Pending& pending);
    Routine KeepRefreshing();
    void Announce(const std::string& key, const calls::Ranking& ranking);

    std::map<Statistic, Pending> pending_;
    bool boardsAreStale_ = true;
};

}  // namespace qs
