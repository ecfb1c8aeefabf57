/*
 * Speaks to a visitor of a simulated day and checks what she sees, what she can click and what is
 * reported back. The fixture spawns notices on Ann's side, and their callback adds its result to
 * one list, so a test compares the whole history of endings in order. The last two tests leave
 * that list aside and work the intro video and the help point by clicks and keys.
 */
#include "campus/GroundPlan.h"
#include "engine/device/Browser.h"
#include "engine/device/Screen.h"
#include "engine/ui/Button.h"
#include "foundation/ui/UIManager.h"
#include "npc/behaviour/NPCDialogueChain.h"
#include "npc/dialogue/NoticeManager.h"
#include "npc/dialogue/UINotice.h"
#include "npc/quest_ui/UINPCIntroVideo.h"
#include "player/avatar/Player.h"
#include "support/TestUi.h"
#include "support/game/OpenDay.h"
#include "support/game/QuestPlayer.h"

namespace qs {

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class Talk : public testing::Test, public Object {
protected:
    void Say(const DialogueSegment& segment, SceneObject& speaker) {
        const Callback<bool> onEnded{*this, [this](bool acknowledged) { endings.push_back(acknowledged); }};
        ann.Do([&] {
            NoticeManager::Instance()->SpawnCallbackNotice(NoticeTypes::CallbackMessage, segment, "Wren",
                                                           onEnded, speaker);
        });
        day.Pass(0.5s);
    }
    void Say(const DialogueSegment& segment) { Say(segment, player.Npc("wren")); }

    // Time alone earns no XP here, which lets the video test compare totals. The members are built
    // in this order: ann joins through day, and player needs both.
    OpenDay day{{.title = [](TitleSettings& title) { title.xpSettings.xpPerMin = 0; }}};
    Visitor& ann = day.Join("Ann");
    QuestPlayer player{day, ann};
    std::vector<bool> endings;
};

TEST_F(Talk, ALineWaitsForItsRingAndAQuestionForItsAnswer) {
    Say({"Hello"});
    const auto& bubble = ann.The<UINotice>().button->object().Get<RectTransform>();
    ClickAt(ann, ann.Do([&] { return bubble.ScreenRect().Centre(); }));
    EXPECT_THAT(endings, ElementsAre());
    player.HearLine();
    EXPECT_THAT(endings, ElementsAre(true));

    Say({"Tea?", {{"Yes"}, {"No"}}});
    day.Pass(3s);
    ann.ClickOn("Tea?");
    EXPECT_THAT(endings, ElementsAre(true));
    // No settles the question as Yes would: true means that it was answered, not that she agreed.
    ann.ClickOn("No");
    EXPECT_THAT(endings, ElementsAre(true, true));
}

TEST_F(Talk, ANoticeThatLosesItsTurnOrItsSpeakerEndsWithFalseAndComesBackClean) {
    SceneObject& stranger = ann.Do([]() -> auto& { return CreateObject("Stranger"); });
    Say({"Tea?", {{"Earl Grey"}}});
    // The stranger's question takes the turn of the first, which ends with false. Destroying the
    // stranger then ends the second the same way, and neither ends twice.
    Say({"Coffee?", {{"Espresso"}}}, stranger);
    EXPECT_THAT(endings, ElementsAre(false));
    ann.Do([&] { stranger.Destroy(); });
    day.Pass(0.5s);
    EXPECT_THAT(endings, ElementsAre(false, false));

    Say({"Water, then"});
    EXPECT_THAT(ann.VisibleText(), Not(HasSubstr("Earl Grey")));
    player.HearLine();
    EXPECT_THAT(endings, ElementsAre(false, false, true));
}

// A line belongs to its speaker. Kept on the screen, it followed a visitor who walked off, over the compass
// and the quest hint, and one from the floor below showed through the floor.
TEST_F(Talk, ALineGoesWhileItsSpeakerIsOutOfSightAndWaitsToBeAnswered) {
    std::string line = "Tea?";
    // Holds line by reference, so giving it a new value later changes what is looked for.
    const auto face = [&](Vector3 standing, Vector3 towards) {
        ann.player().object().SetRotation(Quaternion::Yaw(YawOf(towards - standing)));
        ann.Teleport(standing);
        day.Pass(2s);
        return ann.VisibleText().find(line) != std::string::npos;
    };
    const Vector3 wren = player.Npc("wren").Position();
    const Vector3 near = ann.Position();
    // Fifteen metres from Wren on Ann's side. The point she then looks at lies 30 metres from
    // Wren, straight on, so Wren is right behind her.
    const Vector3 away = wren + (near - wren).Normalized() * 15;
    Say({line, {{"Yes"}, {"No"}}});
    EXPECT_TRUE(face(near, wren));
    EXPECT_FALSE(face(away, away + (away - wren))) << "behind the camera";
    EXPECT_FALSE(face(wren + Vector3{0, 0, 40}, wren)) << "far away";
    EXPECT_TRUE(face(near, wren));
    ann.ClickOn("No");
    // A single true: being out of sight twice neither ended the question nor answered it.
    EXPECT_THAT(endings, ElementsAre(true));

    // Upstairs in Building B, over someone in the auditorium.
    SceneObject& below = ann.Do([]() -> auto& { return CreateObject("Below"); });
    ann.Do([&] { below.SetPosition({17, 0, -29}); });
    line = "Up there?";
    Say({line}, below);
    // Eight metres apart on the ground plan, much like the seven of the next check, so it is the
    // floor that makes the difference.
    EXPECT_FALSE(face({17, plan::upperFloor, -37}, {17, plan::upperFloor, -29}));
    EXPECT_TRUE(face({17, 0, -36}, {17, 0, -29})) << "on the same floor";
}

TEST_F(Talk, ALinkBecomesAButtonAndMarkupStaysText) {
    Say({"<b>See</b> www.larkmoor.example"});
    EXPECT_THAT(ann.VisibleText(), HasSubstr("<b>See</b>"));
    EXPECT_THAT(ann.VisibleText(), Not(HasSubstr("www.")));
    ann.ClickOn("Notice link");
    EXPECT_THAT(ann.Do([] { return Service<QuietBrowser>().opened; }),
                ElementsAre("https://www.larkmoor.example"));
}

TEST_F(Talk, AnIntroVideoHoldsTheAvatarAndPaysOnceWhenWatched) {
    ann.Do([&] { player.Npc("wren").Get<NPCDialogueChain>().Interact(); });
    // Returns the XP total after closing, not the gain: 0 after one second, some amount after
    // five, and that same amount after another five, since the video pays once.
    const auto watch = [&](Duration duration) {
        day.Pass(0.5s);
        ann.ClickOn("Intro video");
        day.Pass(duration);
        EXPECT_TRUE(ann.player().controllerDisabled);
        ann.hands.MoveMouse({600, 110});
        day.Pass(0.2s);
        ann.ClickOn("Close video");
        EXPECT_FALSE(ann.player().controllerDisabled);
        EXPECT_TRUE(ann.Do(Screen::IsCursorVisible));
        return ann.Profile().XP;
    };
    EXPECT_EQ(watch(1s), 0);
    const int paid = watch(5s);
    EXPECT_GT(paid, 0);
    EXPECT_EQ(watch(5s), paid);
}

TEST_F(Talk, TheHelpPointTypesBranchesAndIsSteeredByKeys) {
    ann.ClickAt(plan::nooks[0].position + Vector3::up);
    ASSERT_TRUE(day.Await([&] { return ann.Do(UIManager::openUI); }));
    // Early enough to catch the line half typed: Hello is followed by a line break where the
    // exclamation mark will come. Continue then brings the whole line within 0.1 seconds.
    day.Pass(0.45s);
    EXPECT_THAT(ann.VisibleText(), HasSubstr("Hello\n"));
    ann.ClickOn("Continue");
    day.Pass(0.1s);
    EXPECT_THAT(ann.VisibleText(), HasSubstr("Hello! How can I help?"));

    ann.hands.PressKey("s");
    ann.hands.PressKey("space");
    day.Pass(6s);
    EXPECT_THAT(ann.VisibleText(), HasSubstr("all earn XP."));
    ann.hands.PressKey("space");
    day.Pass(6s);
    ann.ClickOn("Another question");
    day.Pass(3s);
    ann.ClickOn("Show me the map");
    day.Pass(1s);
    EXPECT_FALSE(ann.Do(UIManager::openUI));
    EXPECT_THAT(ann.VisibleText(), HasSubstr("Where to?"));
}

}  // namespace

}  // namespace qs
