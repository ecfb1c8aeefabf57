#include "ScreenTools.h"
#include "campus/GroundPlan.h"
#include "engine/device/Browser.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/profile/UserProfile.h"
#include "screens/leaderboards/UILeaderboardFactions.h"

namespace qs {
namespace {

void Award(OpenDay& day, Visitor& visitor, int xp, Faction faction) {
    Player& copy = *visitor.SeenBy(day.server());
    day.server().Do([&] { copy.userProfile->ServerAddXP(xp, faction); });
}

TEST(HallOfFame, FollowsTheRankingAndOpensTheAlbum) {
    OpenDay day;
    auto& ann = day.Join("Ann");
    auto& ben = day.Join("Ben");
    ann.Teleport(plan::albumMarker.position + Vector3{-1, 0, 3});
    Award(day, ann, 40, Faction::filmArts);
    Award(day, ben, 90, Faction::filmArts);
    day.Pass(15s);
    EXPECT_THAT(WorldText(ann), AllOf(HasSubstr("1. Ben\n90\n2. Ann\n40\n"), HasSubstr("MOST XP\nBen"),
                                      HasSubstr("Film Arts\n130\n")));

    Click(day, ann, {"Photo album"});
    EXPECT_THAT(ann.Do([] { return Service<QuietBrowser>().opened.at(0); }),
                testing::EndsWith("/games/qssnapshots/"));
}

TEST(HallOfFame, CountsABarToItsTotalEvenWhileNewTotalsKeepComing) {
    OpenDay day;
    auto& ann = day.Join("Ann");
    day.Pass(10s);
    auto& bar = *ann.The<UILeaderboardFactions>().entries[0];
    const auto tell = [&](int total, int highest) {
        ann.Do([&] { bar.SetLeaderboardEntry({bar.faction, total}, highest); });
        day.Pass(1s);
    };
    for (int i = 0; i < 7; ++i) tell(600, 12'345);
    EXPECT_EQ(bar.valueText->text, "600");
    EXPECT_FLOAT_EQ(bar.valueFill->fillAmount, 600.0F / 15'000);

    tell(0, 0);
    EXPECT_EQ(bar.valueText->text, "0");
    EXPECT_EQ(bar.valueFill->fillAmount, 0);
}

}  // namespace
}  // namespace qs
