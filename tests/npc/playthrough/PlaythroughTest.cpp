/*
 * Plays the quests one after another as a single visitor and checks after each that the profile
 * holds exactly the XP of those completed so far. The amount due is added up from the rewards in
 * the catalogue itself, so the check follows when quests change. At the end one quest is repeated,
 * which must not pay again.
 */
#include "campus/GroundPlan.h"
#include "campus/npc/QuestCatalogue.h"
#include "npc/quests/QuestManager.h"
#include "player/actions/UICharacterActions.h"
#include "support/TestUi.h"
#include "support/game/OpenDay.h"
#include "support/game/QuestPlayer.h"

namespace qs {

namespace {

using testing::HasSubstr;

int XPOf(const QuestRewards& rewards) {
    int xp = 0;
    for (const auto& reward : rewards) {
        // Rewards of other kinds make the cast give null and add nothing.
        if (const auto* points = dynamic_cast<const QuestRewardXP*>(reward.get())) xp += points->xp;
    }
    return xp;
}

int XPOf(const QuestData& quest) {
    int xp = XPOf(quest.questRewards);
    for (const QuestTaskData& step : quest.questTaskData) xp += XPOf(step.questRewards);
    return xp;
}

// As a kiosk, which cannot follow links, so that it is the hardest place to finish.
TEST(Playthrough, EveryQuestCanBeFinishedAndPaysOnce) {
    OpenDay day({.title = [](TitleSettings& title) {
        // Points for time in the world would spoil the comparison with the quests' sum.
        title.xpSettings.xpPerMin = 0;
        title.promotionalIdleTime = 1e6F;
    }});
    auto& ann = day.Join("Ann", {.arguments = {"-kiosk"}});
    QuestPlayer player(day, ann);
    player.preferredAnswers = {"I dare", "Show me the way"};
    player.beforePress = [&](const std::string& label) { EXPECT_EQ(LayoutFaults(ann), "") << label; };
    QuestCatalogue& catalogue = ann.Do([]() -> auto& { return Service<QuestCatalogue>(); });

    // Sums over the whole catalogue each time, so that a late second payment for an earlier quest
    // shows up too.
    const auto expectPaidOnce = [&] {
        int earned = 0;
        for (const QuestContainer& each : catalogue.quests)
            earned += each.quest.isComplete ? XPOf(each.quest) : 0;
        day.Pass(1s);
        EXPECT_EQ(ann.Profile().XP, earned);
    };

    for (const char* id : {"starter", "invitation", "openday", "rumour", "ghost", "asktheexperts"}) {
        SCOPED_TRACE(id);
        ASSERT_TRUE(player.Finish(id));
        expectPaidOnce();
    }
    for (int sector = 0; sector < int(plan::subjects.size()); ++sector) {
        const plan::Subject& subject = plan::subjects[std::size_t(sector)];
        SCOPED_TRACE(subject.name);
        player.StartSubject(sector);
        ASSERT_TRUE(player.Finish(catalogue.subjects.at(subject.name)->quest.ID));
        EXPECT_EQ(ann.Profile().faction, subject.faculty);
        expectPaidOnce();
    }
    // Catches a quest of the catalogue that neither of the loops above has played.
    for (const QuestContainer& each : catalogue.quests) EXPECT_TRUE(each.quest.isComplete) << each.quest.ID;

    const auto& actionBar = ann.The<UICharacterActions>();
    EXPECT_TRUE(actionBar.selfieCamActive && actionBar.emotesActive);

    const int total = ann.Profile().XP;
    player.StandOnSubject(0);
    EXPECT_THAT(ann.VisibleText(), HasSubstr("Quest Complete"));
    ann.ClickOn("Repeat quest");
    // The repeat must have reopened the quest, or the Finish below could pass on the strength of
    // the first time.
    ASSERT_FALSE(player.Quest("gamedesign").isComplete);
    ASSERT_TRUE(player.Finish("gamedesign"));

    // Taken while Ann is still there, because the stored profile is looked up by it after she has
    // quit.
    const std::string id = ann.PlayerId();
    ann.Quit();
    EXPECT_EQ(day.StoredProfile(id)->XP, total);
}

}  // namespace

}  // namespace qs
