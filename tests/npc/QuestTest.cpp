/*
 * Plays quests in a simulated open day and checks what the visitor reads on the screen, what the
 * profile saves and who in the world offers a task. Most tests join with a profile that already
 * holds step flags, let time pass until the quest has resumed, and then act through links, clicks
 * or a QuestPlayer. Time moves on only where a test or helper lets it pass, so a check that
 * follows an action too closely would see the state before it.
 */
#include "engine/device/Browser.h"
#include "engine/device/DeepLinks.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiGeometry.h"
#include "foundation/account/AccountManager.h"
#include "foundation/ui/UIManager.h"
#include "npc/quest_ui/UIQuestActiveHint.h"
#include "npc/quest_ui/UIQuestSelectSubjectAlignment.h"
#include "npc/quests/CardTasks.h"
#include "npc/quests/QuestInteractions.h"
#include "npc/quests/QuestManager.h"
#include "player/avatar/Player.h"
#include "player/wardrobe/WardrobeCatalogue.h"
#include "support/TestUi.h"
#include "support/game/OpenDay.h"
#include "support/game/QuestPlayer.h"

namespace qs {

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// With no points for time spent in the world, a test can compare the XP with an exact number.
const DayOptions noWalkingXP{.title = [](TitleSettings& title) { title.xpSettings.xpPerMin = 0; }};

/// A visitor who left that quest in focus, with those flags.
VisitOptions Resuming(const std::string& id, const std::vector<bool>& flags) {
    // Captures by copy, because the options may outlive the arguments they were made from.
    return {.profile = [=](ProfileData& profile) {
        profile.questProgression->questProgression.push_back(
            Shared<QuestProgress>::New(QuestProgress{id, flags}));
        profile.questProgression->lastActiveQuestID = id;
    }};
}

std::vector<bool> SavedFlags(const ProfileData& profile, const std::string& id) {
    std::vector<bool> flags;  // Of every record of that ID, so that a doubled one shows.
    for (const auto& record : profile.questProgression->questProgression) {
        if (record->questID == id)
            flags.insert(flags.end(), record->isCompletes.begin(), record->isCompletes.end());
    }
    return flags;
}

// A step offered by someone shows as one QuestInteraction below them. 0 means that nothing is
// asked there, and 2 would mean that a step had been set up twice.
std::size_t TasksAt(const SceneObject& npc) { return npc.FindAllInChildren<QuestInteraction>().size(); }

void OpenLinkOn(OpenDay& day, Visitor& visitor, const std::string& link) {
    visitor.Do([&] { Service<DeepLinks>().Deliver("quarrystone://" + link); });
    day.Pass(1s);
}

/// Where the card of that modal lies on the screen; nothing while it is not shown.
std::optional<Rect> CardOnScreen(Visitor& visitor, std::string_view modal) {
    return visitor.Do([&]() -> std::optional<Rect> {
        const SceneObject* layer = FindObject(modal);
        // A layer counts as shown from half opacity on, so a card that is still fading in at 0.4
        // gives nothing.
        if (!layer || !layer->IsActive() || layer->Get<CanvasGroup>().alpha < 0.5F) return {};
        return RectTransform::Of(*layer->FindChild("Card")).ScreenRect();
    });
}

TEST(SubjectPicker, ReadsOnlyTwelveSectors) {
    // The numbers run round from -z over -x and +z to +x: on or just past these axes they are 0,
    // 3, 6 and 9, and a little to the other side of -z gives 11. The very middle, which has no
    // direction, counts as 0.
    const std::pair<Vector3, int> cases[] = {{{0, 0, -10}, 0}, {{-10, 0, 1}, 3},  {{1, 0, 10}, 6},
                                             {{10, 0, -1}, 9}, {{1, 0, -10}, 11}, {{-10, 30, -10}, 2},
                                             {{}, 0}};
    for (const auto& [position, sector] : cases)
        EXPECT_EQ(UIQuestSelectSubjectAlignment::SectorAt(position), sector) << position.ToText();
    // Creeps up to the seam between the last sector and the first, doubling from a billionth. With
    // offsets this small, rounding could make the angle a full turn and the sector 12, which does
    // not exist.
    for (float x = 1e-9F; x < 0.1F; x *= 2)
        EXPECT_THAT(UIQuestSelectSubjectAlignment::SectorAt({x, 0, -10}), testing::AnyOf(0, 11));
}

TEST(Quests, ResumeAtTheSameStepAfterARestartAndAReconnection) {
    OpenDay day;
    auto& first = day.Join("Ann");
    QuestPlayer before(day, first);
    before.StartSubject(9);
    ASSERT_TRUE(before.PlayToStep("cinematography", 2));
    first.Quit();

    // Gone again before the focus has come back.
    day.Join("Ann").Quit();

    auto& ann = day.Join("Ann");
    QuestPlayer player(day, ann);
    // Asked after each return. Exactly one task at Gus shows that resuming a second time did not
    // set the step up again beside the old one.
    const auto expectResumed = [&] {
        day.Pass(2.5s);
        EXPECT_THAT(ann.VisibleText(), HasSubstr("Crossing the Line\nAsk Gus"));
        EXPECT_EQ(TasksAt(player.Npc("gus")), 1U);
        // The flag of step i stands at i + 1: with the steps 0 and 1 done, the flags 1 and 2 are
        // set and the first stays 0.
        EXPECT_THAT(SavedFlags(ann.Profile(), "cinematography"), ElementsAre(0, 1, 1, 0, 0, 0, 0));
    };
    expectResumed();

    day.StopServer();
    day.StartServer();
    day.Pass(2s);
    ann.ClickOn("Try again");
    ASSERT_TRUE(day.Await([&] { return ann.IsInWorld(); }));
    expectResumed();
    // Resumed must mean playable to the end, not just shown in the hint.
    EXPECT_TRUE(player.Finish("cinematography"));
}

TEST(Quests, EachAccountKeepsItsOwnProgress) {
    OpenDay day;
    day.backend().accounts.AddStaff("dean@larkmoor.example", "long enough");
    auto& ann = day.Join("Ann", Resuming("starter", {0, 1, 0, 0, 0, 0}));
    QuestPlayer player(day, ann);
    day.Pass(2s);
    EXPECT_THAT(ann.VisibleText(), HasSubstr("Let's go"));

    ann.Do([] { AccountManager::Instance()->SignIn("dean@larkmoor.example", "long enough", {}); });
    day.Pass(3s);
    EXPECT_THAT(ann.VisibleText(), Not(HasSubstr("Let's go")));
    // The staff account has a record of its own with nothing done; Ann's finished step must not
    // have come along.
    EXPECT_THAT(SavedFlags(ann.Profile(), "starter"), ElementsAre(0, 0, 0, 0, 0, 0));
    EXPECT_EQ(TasksAt(player.Npc("wren")), 1U);

    ann.Do([] { AccountManager::Instance()->SignOut(); });
    day.Pass(4s);
    EXPECT_THAT(SavedFlags(ann.Profile(), "starter"), ElementsAre(0, 1, 0, 0, 0, 0));
    // Ann's own step 1 asks nothing of Wren, so a task found here would be a leftover of the staff
    // account's first step.
    EXPECT_EQ(TasksAt(player.Npc("wren")), 0U);
}

TEST(Quests, ARecordWithTooFewFlagsStillLoads) {
    OpenDay day;
    // Without any flags no step counts as done, and the quest begins at its first.
    auto& ann = day.Join("Ann", Resuming("starter", {}));
    // The other records of this quest have seven flags. Two are a mismatch, which is logged, but
    // the quest must still come up with a hint.
    auto& ben = day.Join("Ben", Resuming("robotics", {0, 1}));
    day.Pass(2s);
    EXPECT_THAT(ann.VisibleText(), HasSubstr("Say hello to Wren"));
    EXPECT_THAT(ben.VisibleText(), HasSubstr("Find Ingrid"));
    EXPECT_THAT(ben.LogText(), HasSubstr("Unexpected questProgress count [robotics]"));
}

TEST(Quests, FocusMovesTheMarkersAndTheHintWithoutDoublingAStep) {
    OpenDay day;
    auto& ann = day.Join("Ann", Resuming("robotics", {0, 1, 0, 0, 0, 0, 0}));
    QuestPlayer player(day, ann);
    day.Pass(2s);
    OpenLinkOn(day, ann, "quest?ghost");
    EXPECT_EQ(TasksAt(player.Npc("ingrid")), 0U);
    // Ingrid has to leave the player's targets as well as lose the task. The projection unwraps
    // each Ref, so that objects are compared by address.
    EXPECT_EQ(std::ranges::count(ann.player().targets, &player.Npc("ingrid"), &Ref<SceneObject>::Get), 0);
    OpenLinkOn(day, ann, "quest?robotics");
    // The link to robotics does not win the focus: the hint still belongs to the ghost's quest.
    EXPECT_THAT(ann.VisibleText(), HasSubstr("The Late Professor\nAsk Ms Adler"));

    // The starter has been live all along.
    ASSERT_TRUE(player.PlayToStep("starter", 2));
    EXPECT_THAT(ann.VisibleText(), HasSubstr("First Day at Larkmoor\nClick or tap on Wren again"));
    ASSERT_TRUE(player.Finish("starter"));
    day.Pass(1s);
    // Finishing the starter gives the focus back to the quest that had it before.
    EXPECT_THAT(ann.VisibleText(), HasSubstr("The Late Professor\nAsk Ms Adler"));

    ann.Do([&] { QuestManager::Instance()->ActivateQuest(*player.Quest("rumour").questContainer, true); });
    // Activating the quest directly must leave a single task at Pip, not add another to it.
    EXPECT_EQ(TasksAt(player.Npc("pip")), 1U);
}

TEST(Quests, AQuestSetAsideTakesTheFocusBackOnceTheOtherIsFinished) {
    OpenDay day;
    auto& ann = day.Join("Ann", Resuming("robotics", {0, 1, 0, 0, 0, 0, 0}));
    QuestPlayer player(day, ann);
    day.Pass(2s);
    OpenLinkOn(day, ann, "quest?ghost");
    ASSERT_TRUE(player.Finish("ghost"));
    day.Pass(2s);
    // Nothing but the end of the ghost's quest happens here, and that alone must bring back both
    // the hint and Ingrid's task.
    EXPECT_THAT(ann.VisibleText(), HasSubstr("Bolt and the Wall"));
    EXPECT_EQ(TasksAt(player.Npc("ingrid")), 1U);
}

TEST(Quests, ALecturerTakesTheAnswerAfterHisQuestWasSetAsideAndTakenUpAgain) {
    OpenDay day;
    auto& ann = day.Join("Ann");
    QuestPlayer player(day, ann);
    player.StartSubject(9);
    ASSERT_TRUE(player.PlayToStep("cinematography", 1));
    OpenLinkOn(day, ann, "quest?ghost");
    // Choosing the same subject again takes the quest up where it was left, at step 1, rather than
    // from the start. The flags below would otherwise not come out the same.
    player.StartSubject(9);
    ASSERT_TRUE(player.PlayToStep("cinematography", 2));
    EXPECT_THAT(SavedFlags(ann.Profile(), "cinematography"), ElementsAre(0, 1, 1, 0, 0, 0, 0));
}

// Iris's question, answered once the ghost's quest had given the focus back.
TEST(Quests, ALecturerTakesTheAnswerOnceTheQuestThatInterruptedIsFinished) {
    OpenDay day;
    auto& ann = day.Join("Ann", Resuming("photography", {0, 1, 0, 0, 0, 0, 0, 0}));
    QuestPlayer player(day, ann);
    day.Pass(2s);
    OpenLinkOn(day, ann, "quest?ghost");
    ASSERT_TRUE(player.Finish("ghost"));
    day.Pass(2s);
    // Unlike in the test before, the subject is not chosen again; the question must work after the
    // focus has come back by itself.
    ASSERT_TRUE(player.PlayToStep("photography", 2));
    EXPECT_THAT(SavedFlags(ann.Profile(), "photography"), ElementsAre(0, 1, 1, 0, 0, 0, 0, 0));
}

// The hint lies over the world in the top corner, and is read, not clicked: a click on it goes nowhere.
TEST(Quests, AClickOnTheHintDoesNotWalkTheAvatarToWhatLiesBehindIt) {
    OpenDay day;
    auto& ann = day.Join("Ann");
    day.Pass(3s);
    const Rect hint =
        ann.Do([&] { return RectTransform::Of(ann.The<UIQuestActiveHint>().object()).ScreenRect(); });
    ASSERT_THAT(ann.VisibleText(), HasSubstr("First Day at Larkmoor"));
    // The centre and two opposite corners, 5 inside the edge, so that the whole area and not just
    // the text is tried. The two seconds after each click give a walk the time to show.
    for (const Vector2 at : {hint.Centre(), hint.min + Vector2{5, 5}, hint.max - Vector2{5, 5}}) {
        const Vector3 before = ann.Position();
        ClickAt(ann, at);
        day.Pass(2s);
        EXPECT_LT(Distance(before, ann.Position()), 0.2F) << at.x << ", " << at.y;
    }
}

TEST(Quests, AVideoCountsOnlyWhenWatchedAndEveryGrantIsItsOwnSticker) {
    OpenDay day(noWalkingXP);
    // The steps 0 and 1 are done, which leaves step 2, the video, as the current one.
    auto& ann = day.Join("Ann", Resuming("starter", {0, 1, 1, 0, 0, 0}));
    QuestPlayer player(day, ann);
    day.Pass(2s);
    const auto watch = [&](Duration duration) {
        ASSERT_TRUE(player.Approach("wren"));
        day.Pass(duration);
        ann.ClickOn("Close video");
        day.Pass(1s);
    };
    watch(2s);
    // About a quarter of the video was not enough, so the step is still open. The next watch,
    // about half of it, completes the step.
    EXPECT_EQ(player.Quest("starter").currentTaskIndex, 2U);
    watch(4s);  // The quiet device's videos last 8 s.
    // Walking pays nothing in this test, so this is what the step paid, and paid once.
    EXPECT_EQ(ann.Profile().XP, 5);

    QuestReward& reward = *player.Quest("starter").questTaskData[2].questRewards.at(0);
    // Grants the same reward again under another faction and description. It must be added as a
    // second sticker and leave the first one as it was.
    ann.Do([&] { reward.Reward(Faction::filmArts, "starter", "Again"); });
    const auto& stickers = ann.Profile().passportStickerProgression->passportStickerProgression;
    ASSERT_EQ(stickers.size(), 2U);
    EXPECT_EQ(stickers[0]->stickerFaction, Faction::general);
    EXPECT_EQ(stickers[1]->description, "Again");
}

// A phone in portrait: the cards and bubbles fit the narrow screen, and the world is not drawn behind a
// video.
TEST(Quests, OnAPhoneTheCardsFitAndAVideoHasTheScreenToItself) {
    OpenDay day(noWalkingXP);
    auto& ann = day.Join("Ann", {.settings = {{"platform", "android"}}, .screen = {540, 960}});
    QuestPlayer player(day, ann);
    // Runs before the QuestPlayer presses anything, while the card with that button is still on
    // the screen. The label in the message tells which card was at fault.
    player.beforePress = [&](const std::string& label) { EXPECT_EQ(LayoutFaults(ann), "") << label; };
    const auto worldIsDrawn = [&] { return ann.Do([] { return Player::camera->IsEnabled(); }); };

    ASSERT_TRUE(player.PlayToStep("starter", 2));
    ASSERT_TRUE(player.Approach("wren"));
    day.Pass(1s);
    EXPECT_FALSE(worldIsDrawn());
    EXPECT_EQ(LayoutFaults(ann), "");
    ann.ClickOn("Close video");
    day.Pass(1s);
    EXPECT_TRUE(worldIsDrawn());
    EXPECT_TRUE(player.Finish("starter"));
}

TEST(Quests, AStepRewardCanBePutOnFromItsCard) {
    OpenDay day;
    auto& ann = day.Join("Ann", Resuming("starter", {0, 1, 1, 1, 0, 0}));
    QuestPlayer player(day, ann);
    // Step 3 is the current one on joining. Completing it brings the reward, and reaching step 4
    // the conclusion behind it.
    ASSERT_TRUE(player.PlayToStep("starter", 4));
    day.Pass(0.5s);
    // It comes over the quest's conclusion, which must not show past its edges.
    const std::optional<Rect> reward = CardOnScreen(ann, "Quest reward");
    const std::optional<Rect> conclusion = CardOnScreen(ann, "Quest conclusion");
    ASSERT_TRUE(reward && conclusion);
    // The two are equal only if the conclusion's card lies wholly within the reward's.
    EXPECT_EQ(Intersection(*reward, *conclusion), *conclusion);
    ann.ClickOn("Equip");
    const auto& hats = ann.Do([] { return Service<WardrobeCatalogue>().hats; });
    // Must hold before the cast below, which would turn a negative index into a huge one.
    ASSERT_GT(ann.Profile().hatPrefabIndex, 0);
    EXPECT_EQ(hats.at(std::size_t(ann.Profile().hatPrefabIndex))->itemID, "mortarboard");
    EXPECT_TRUE(player.Finish("starter"));
    EXPECT_FALSE(ann.Do(UIManager::openUI));
}

TEST(Quests, FollowingACardsLinkCompletesIt) {
    OpenDay day;
    auto& ann = day.Join("Ann", Resuming("openday", {0, 0, 0, 0, 0}));
    QuestPlayer player(day, ann);
    ASSERT_TRUE(player.PlayToStep("openday", 1));
    day.Pass(0.5s);
    ann.ClickOn("See the programme");
    // Exactly one entry: the click must open the page, and open it once.
    EXPECT_THAT(ann.Do([] { return Service<QuietBrowser>().opened; }),
                ElementsAre(testing::EndsWith("/events.html")));
    // Nothing but the click on the link has happened since step 1, so it is the click that
    // completed the step.
    EXPECT_EQ(player.Quest("openday").currentTaskIndex, 2U);
    EXPECT_FALSE(ann.Do(UIManager::openUI));
}

TEST(Quests, AnInteractionQuestsCardCanBeReadAgain) {
    OpenDay day;
    auto& ann = day.Join("Ann");
    QuestPlayer player(day, ann);
    // The second round shows that reading the card and clearing it away does not use up the
    // interaction.
    for (int reading = 0; reading < 2; ++reading) {
        ASSERT_TRUE(player.Approach("adler"));
        EXPECT_THAT(ann.VisibleText(), HasSubstr("Choosing a course"));
        player.ClearScreen();
    }
}

TEST(Quests, ACouponLinkOpenedTwiceRedeemsOnce) {
    OpenDay day;
    auto& ann = day.Join("Ann");
    OpenLinkOn(day, ann, "item?coffeecoupon");
    // Takes away what the item link brought up, so that the redeeming starts from a clear screen.
    QuestPlayer(day, ann).ClearScreen();
    OpenLinkOn(day, ann, "redeem?coffeecoupon");
    // Comes before the first has been confirmed. A single Continue must then be enough to leave
    // one sticker and no notice behind.
    OpenLinkOn(day, ann, "redeem?coffeecoupon");
    ann.ClickOn("Continue");
    day.Pass(2s);
    EXPECT_EQ(ann.Profile().passportStickerProgression->passportStickerProgression.size(), 1U);
    EXPECT_THAT(ann.VisibleText(), Not(HasSubstr("REDEEMED")));
}

}  // namespace

}  // namespace qs
