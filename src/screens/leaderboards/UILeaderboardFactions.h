#pragma once

#include "engine/core/Component.h"
#include "foundation/account/TitleData.h"

namespace qs {

class Image;
class Text;

/// One faculty's bar, which counts up to its total.
class UILeaderboardFactionsEntry : public Component {
public:
    Faction faction = Faction::creativeTech;
    int xpInterval = 5000;  ///< A full bar is the leader's total, rounded up to a multiple of this.
    Ref<Text> valueText;
    Ref<Image> valueFill;

    void SetLeaderboardEntry(const FactionXP& entry, int highestXP);

private:
    void OnCreate() override { Show(0, 0); }
    Routine UpdateValueToMatch(FactionXP entry, int highestXP);
    void Show(int value, int highestXP);

    int lastValue = 0;  ///< How far it has counted.
    bool first = true;
    RoutineHandle updateValuesRoutine;
};

class UILeaderboardFactions : public Component {
public:
    std::vector<Ref<UILeaderboardFactionsEntry>> entries;

    void LeaderboardUpdated(const Shared<FactionXPLeaderboard>& leaderboard);

private:
    void OnEnable() override;
};

}  // namespace qs
