/*
 * Checks the boards of the hall of fame as a visitor sees them: their text, their bars and their
 * place on the screen. Points are awarded on the server's copy of a player and reach the boards
 * after some simulated time, so the tests let time pass before they look. The last test projects
 * each board from the world onto the screen and compares it there with the items of the heads-up
 * display.
 */
#include "ScreenTools.h"
#include "campus/GroundPlan.h"
#include "engine/device/Browser.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "foundation/profile/UserProfile.h"
#include "player/camera/FreeLookCamera.h"
#include "screens/leaderboards/UILeaderboard.h"
#include "screens/leaderboards/UILeaderboardFactions.h"
#include "support/game/QuestPlayer.h"

namespace qs {
namespace {

// Adds the points in the server's scope, to the server's copy of the visitor. The visitor's own
// copy is not touched here, so a test must let time pass before the boards can show them.
void Award(OpenDay& day, Visitor& visitor, int xp, Faction faction) {
    Player& copy = *visitor.SeenBy(day.server());
    day.server().Do([&] { copy.userProfile->ServerAddXP(xp, faction); });
}

/// Where a rectangle of a board in the world lies on the screen.
Rect SeenAt(SceneObject& face) {
    const RectTransform& rect = RectTransform::Of(face);
    Rect seen{rect.LocalToScreen({}), rect.LocalToScreen({})};
    // The origin corner has seeded both ends of the rectangle, so three corners remain. Seen at an
    // angle, the face is no upright rectangle on the screen, and the result is the box around all
    // four.
    for (const Vector2 corner : {Vector2{rect.Size().x, 0}, Vector2{0, rect.Size().y}, rect.Size()})
        seen = Including(seen, rect.LocalToScreen(corner));
    return seen;
}

/// The names of what the heads-up display draws over a text of that board.
std::string WhatCovers(SceneObject& face) {
    Service<UiSystem>().ArrangeWorld();
    std::string names;
    for (Text* text : face.FindAllInChildren<Text>()) {
        if (!text->IsEnabled() || text->text.empty()) continue;
        const Rect words = SeenAt(text->object());
        for (const UiSystem::Shown& item : Service<UiSystem>().ArrangeScreen()) {
            // The range includes hudOrder and leaves out screenOrder, so items from screenOrder
            // upwards do not count as covering a board.
            const bool inDisplay = item.order >= theme::hudOrder && item.order < theme::screenOrder;
            const auto* image = item.rect->object().Find<Image>();
            // An item with neither a visible image nor a text draws nothing that could hide a
            // word.
            const bool drawn =
                (image && image->IsEnabled() && image->colour.a > 0) || item.rect->object().Find<Text>();
            const Rect box = item.toCanvas.Around({{}, item.size});
            if (inDisplay && drawn && item.alpha >= 0.1F && HasArea(Intersection(box, words))) {
                names += item.rect->object().name + " over " + text->text + "\n";
                // One covering item is enough, so a text adds at most one line to the result.
                break;
            }
        }
    }
    return names;
}

TEST(HallOfFame, FollowsTheRankingAndOpensTheAlbum) {
    OpenDay day;
    auto& ann = day.Join("Ann");
    auto& ben = day.Join("Ben");
    ann.Teleport(plan::albumMarker.position + Vector3{-1, 0, 3});
    Award(day, ann, 40, Faction::filmArts);
    Award(day, ben, 90, Faction::filmArts);
    day.Pass(15s);
    // Ben leads although he was awarded last, and the faculty's total is the sum of both: 40 + 90
    // = 130.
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
    // The same total arrives seven times, a second apart; a count that began again at each arrival
    // might never reach 600. The full bar stands for 15,000, above the highest total of 12,345, so
    // the fill is 600 / 15,000 = 0.04.
    for (int i = 0; i < 7; ++i) tell(600, 12'345);
    EXPECT_EQ(bar.valueText->text, "600");
    EXPECT_FLOAT_EQ(bar.valueFill->fillAmount, 600.0F / 15'000);

    // A highest total of 0 must give an empty bar, not the result of dividing zero by zero.
    tell(0, 0);
    EXPECT_EQ(bar.valueText->text, "0");
    EXPECT_EQ(bar.valueFill->fillAmount, 0);
}

// Upright, a board seen whole spans the screen, and its top lines come where the quest panel is. Walking up
// to each board shows all of it, and no panel lies over it; turning away brings the panel back.
TEST(HallOfFame, ShowsEachBoardWholeAndUncoveredToAVisitorWhoWalksUpToIt) {
    for (const Vector2 screen : {Vector2{540, 960}, Vector2{1280, 720}}) {
        OpenDay day;
        VisitOptions options{.screen = screen};
        if (screen.y > screen.x) options.settings = {{"platform", "android"}};
        auto& ann = day.Join("Ann", options);
        Award(day, ann, 40, Faction::filmArts);
        // The quest brings up the panel that has to give way to a board and come back afterwards.
        QuestPlayer(day, ann).StartSubject(9);
        day.Pass(1s);
        Click(day, ann, {"Let's go"});
        const auto faces = ann.Do([] {
            std::vector<SceneObject*> found;
            for (auto* ranking : FindAllInScene<UILeaderboard>()) found.push_back(&ranking->object());
            found.push_back(&FindInScene<UILeaderboardFactions>()->object());
            return found;
        });
        ASSERT_EQ(faces.size(), 3U);

        // Just before the board, and at the front of the hall.
        for (const float away : {4.0F, 15.0F}) {
            for (SceneObject* face : faces) {
                const std::string name =
                    face->Parent()->name + Format(" from {} m at {}x{}", away, screen.x, screen.y);
                // The visitor stands on the ground, the given distance before the board along z,
                // and looks straight ahead at it.
                ann.Teleport(face->Position().WithY(0) - Vector3::forward * away);
                ann.The<FreeLookCamera>().TurnTo(0);
                day.Pass(2s);
                const Rect seen = ann.Do([&] { return SeenAt(*face); });
                // A rectangle that equals its own intersection with the screen lies wholly inside
                // it.
                EXPECT_EQ(Intersection(seen, {{}, screen}), seen) << name;
                EXPECT_EQ(ann.Do([&] { return WhatCovers(*face); }), "") << name;
                // Wide, the panel lies clear of the board ahead, and has no cause to give way.
                if (screen.x > screen.y)
                    EXPECT_THAT(ann.VisibleText(), HasSubstr("Crossing the Line")) << name;
            }
        }
        ann.The<FreeLookCamera>().TurnTo(180);
        day.Pass(2s);
        EXPECT_THAT(ann.VisibleText(), HasSubstr("Crossing the Line"));
    }
}

}  // namespace
}  // namespace qs
