/*
 * Covers what lies around the menu: onboarding, kiosk mode, settings, staff accounts, tips, the
 * login streak, server messages and the rule that picks messages by version. Most tests join a
 * visitor to a simulated day, click by label, pass simulated time and read the visible text or the
 * profile. IsFree serves as the common test that no screen still holds the avatar. What must
 * outlast a session is checked by quitting and joining again under the same name.
 */
#include "ScreenTools.h"
#include "engine/audio/AudioListener.h"
#include "engine/device/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "foundation/account/AccountManager.h"
#include "foundation/network/CannotConnect.h"
#include "foundation/services/UIServerMessages.h"
#include "foundation/services/VersionRule.h"
#include "foundation/util/Dates.h"
#include "screens/customisation/StaffLine.h"
#include "screens/menus/UILoginStreak.h"
#include "screens/tips/TipManager.h"

namespace qs {
namespace {

TEST(Onboarding, LeadsANewcomerThroughTutorialNameLookAndTipsOnce) {
    OpenDay day({.serverMessages = true});
    // Takes the name that Ann will try first.
    day.Join("Ben");
    auto& ann = day.Join("Ann", {.newcomer = true});
    Click(day, ann, {"Next", "Next", "Next"});
    TypeInto(ann, "New name", "Ben");
    day.Pass(0.2s);
    Click(day, ann, {"Choose my look"});
    EXPECT_THAT(ann.VisibleText(), HasSubstr("Username Unavailable"));

    TypeInto(ann, "New name", "Annika");
    day.Pass(0.2s);
    // The refused name left the same step open, so a new name and the same button are enough to go
    // on.
    Click(day, ann, {"Choose my look", "Beret", "Save", "Show tips"});
    EXPECT_THAT(ann.VisibleText(), HasSubstr("Two ways to walk"));
    Click(day, ann, {"Close tips"});
    day.Pass(1s);
    Click(day, ann, {"Let's explore"});
    day.Pass(1s);
    EXPECT_TRUE(IsFree(ann));

    ann.Quit();
    // The second join is not marked as a newcomer and keeps the stored profile. The day's message
    // appears, the welcome does not.
    auto& again = day.Join("Ann");
    day.Pass(1s);
    EXPECT_EQ(again.Profile().nickname, "Annika");
    EXPECT_EQ(again.Profile().hatPrefabIndex, 4);
    EXPECT_THAT(again.VisibleText(),
                AllOf(HasSubstr("The open day is on!"), Not(HasSubstr("Welcome to Larkmoor"))));
}

TEST(Kiosk, SkipsOnboardingAndRefusesToQuit) {
    OpenDay day;
    // Even with the newcomer option, the kiosk argument skips the onboarding and supplies a ready
    // name.
    auto& kiosk = day.Join("Kiosk", {.arguments = {"-kiosk"}, .newcomer = true});
    EXPECT_EQ(kiosk.Profile().nickname, "Quill Stoneby");
    EXPECT_TRUE(IsFree(kiosk));
    kiosk.Do(Application::RequestClose);  // As the window's close button does.
    day.Pass(0.2s);
    EXPECT_THAT(kiosk.VisibleText(), HasSubstr("Quit disabled in Kiosk mode"));
    // Gives the first notice time to go, so that the text found next is the answer to Exit.
    day.Pass(5s);
    Click(day, kiosk, {"Menu", "Exit"});
    EXPECT_THAT(kiosk.VisibleText(), HasSubstr("Quit disabled in Kiosk mode"));
    EXPECT_FALSE(kiosk.Do(Application::IsQuitting));

    // Leaving gives the place up, and the card says so rather than blame the connection.
    Click(day, kiosk, {"Take a break", "Leave"});
    day.Pass(2s);
    EXPECT_FALSE(kiosk.IsInWorld());
    EXPECT_THAT(kiosk.VisibleText(), HasSubstr("You have left the campus"));
    EXPECT_THAT(kiosk.VisibleText(), Not(HasSubstr("Check your connection")));
    EXPECT_EQ(kiosk.The<CannotConnect>().icon->sprite.icon, "exit_to_app");
    kiosk.ClickOn("Try again");
    EXPECT_TRUE(day.Await([&] { return kiosk.IsInWorld(); }));

    // The contrast: without the kiosk argument the same request does quit.
    auto& ann = day.Join("Ann");
    ann.Do(Application::RequestClose);
    EXPECT_TRUE(ann.Do(Application::IsQuitting));
}

TEST(Menu, LeavesTheAvatarFreeHoweverItIsClosed) {
    OpenDay day;
    auto& ann = day.Join("Ann");
    // Each entry is a path of clicks that ends on an open screen, some of them two levels deep. A
    // single Escape has to free the avatar from any of them.
    const std::vector<std::vector<const char*>> ways{{"Journal"},
                                                     {"Menu", "Settings"},
                                                     {"Menu", "Credits"},
                                                     {"Menu", "Tips", "Look around"},
                                                     {"Menu", "Staff sign-in"},
                                                     {"Menu", "Reset profile"},
                                                     {"Menu", "Take a break"}};
    for (const auto& way : ways) {
        SCOPED_TRACE(way.back());
        for (const char* label : way) Click(day, ann, {label});
        // Shows that the path did open something; otherwise the check after Escape would prove
        // nothing.
        EXPECT_FALSE(IsFree(ann));
        ann.hands.PressKey("escape");
        day.Pass(0.3s);
        EXPECT_TRUE(IsFree(ann));
    }
    // The same holds for leaving by the menu's own buttons, Resume and Respawn.
    Click(day, ann, {"Menu", "Take a break", "Resume", "Menu", "Respawn"});
    EXPECT_TRUE(IsFree(ann));
}

TEST(Menu, AppliesTheResolutionAndRemembersTheMuteButton) {
    OpenDay day;
    auto& ann = day.Join("Ann");
    Click(day, ann, {"Menu", "Mute", "Settings", "Display", "Dropdown", "1600x900"});
    EXPECT_EQ(ann.Do(Screen::Size), (Vector2{1600, 900}));
    ann.Quit();
    // Read in a new session, so the mute has been stored and not just applied.
    EXPECT_TRUE(day.Join("Ann").Do([] { return AudioListener::paused.Get(); }));
}

TEST(Menu, SignsStaffInAndOutAndResetsAProfile) {
    OpenDay day;
    day.backend().accounts.AddStaff("dean@larkmoor.example", "correct horse");
    // The hat marks the visitor's own profile, so that it can be recognised after signing out.
    auto& ann = day.Join("Ann", {.profile = [](ProfileData& profile) { profile.hatPrefabIndex = 2; }});
    Click(day, ann, {"Menu", "Staff sign-in"});
    TypeInto(ann, "E-mail address", "dean@larkmoor.example");
    // A wrong password leaves the form open, and the right one goes into the same field.
    Send(day, ann, "Password", "wrong horse");
    EXPECT_THAT(ann.VisibleText(), HasSubstr("password"));
    Send(day, ann, "Password", "correct horse");
    day.Pass(2s);
    // The staff account brings its own profile, which has not been through onboarding yet, so the
    // steps begin again.
    Click(day, ann, {"Next", "Next", "Next"});
    TypeInto(ann, "New name", "The Dean");
    day.Pass(0.2s);
    Click(day, ann, {"Choose my look", "Top Hat", "Save", "Let's go"});
    EXPECT_EQ(ann.Profile().hatPrefabIndex, 12) << "Staff may wear anything.";
    EXPECT_TRUE(IsFree(ann));

    Click(day, ann, {"Menu", "SIGN OUT"});
    day.Pass(2s);
    // Signing out brings back the visitor's earlier profile with hat 2; the staff member's hat 12
    // must not leak into it.
    EXPECT_EQ(ann.Profile().hatPrefabIndex, 2);
    EXPECT_TRUE(IsFree(ann));

    Click(day, ann, {"Menu", "Reset profile", "Reset"});
    day.Pass(3s);
    // Looks at the stored profile, not just the visitor's copy: hat 2 has become 0.
    EXPECT_EQ(day.StoredProfile(ann.PlayerId())->hatPrefabIndex, 0);
}

// Staff copy the line into the NPC sheet, so a foot a hair's breadth under the ground reads as on it.
TEST(Menu, AStaffMembersDetailsGiveThePlaceAsItReads) {
    OpenDay day;
    auto& ann = day.Join("Ann");
    const std::string line = ann.Do([&] {
        AccountManager::staffUser = true;
        // Each value is chosen to round: -2.64 reads -2.6, -9.38 reads -9.4 and the turn of -0.3
        // reads 0. The height of -0.02 must read 0.0, where plain rounding to one decimal would
        // print -0.0.
        Player::localPlayer->object().SetPosition({-2.64F, -0.02F, -9.38F});
        Player::localPlayer->object().SetLocalRotation(Quaternion::Yaw(-0.3F));
        Text& text = CreateObject("Details").Add<Text>();
        ShowStaffLine(text, ann.Profile());
        return text.text;
    });
    // Only the first line is fixed here; the details after it are left open.
    EXPECT_THAT(line, testing::StartsWith("-2.6,0.0,-9.4,0\n"));
}

TEST(Menu, AStaffAccountsOnboardingStartsFromItsOwnName) {
    OpenDay day;
    day.backend().accounts.AddStaff("mara@larkmoor.example", "correct horse");
    auto& ann = day.Join("Ann", {.newcomer = true});
    Click(day, ann, {"Next", "Next", "Next"});
    TypeInto(ann, "New name", "AliceA");
    day.Pass(0.2s);
    Click(day, ann, {"Choose my look", "Save", "Let's go"});
    // Sets up the case: the visitor's own name is in place before the staff account signs in.
    ASSERT_EQ(ann.Profile().nickname, "AliceA");

    Click(day, ann, {"Menu", "Staff sign-in"});
    TypeInto(ann, "E-mail address", "mara@larkmoor.example");
    Send(day, ann, "Password", "correct horse");
    day.Pass(2s);
    Click(day, ann, {"Next", "Next", "Next"});
    ann.ClickOn("New name");  // A click puts the caret at the end, after anything left in the field.
    // Typed at the caret without replacing anything. Had the field still held the visitor's name,
    // the result would be AliceAMaraStaff.
    TypeText(ann, "MaraStaff");
    day.Pass(0.2s);
    Click(day, ann, {"Choose my look", "Save", "Let's go"});
    EXPECT_EQ(ann.Profile().nickname, "MaraStaff");
}

TEST(Tips, PopUpOneAtATimeAndWaitForThePointerAndForOpenScreens) {
    OpenDay day;
    auto& ann = day.Join("Ann", {.tips = true});
    auto& tips = ann.The<TipManager>();
    EXPECT_EQ(tips.allTips.size(), 10U);
    ASSERT_TRUE(day.Await([&] { return tips.currentTip.has_value(); }, 91s));
    day.Pass(0.5s);
    // A copy, since currentTip will later hold another tip.
    const Tip first = tips.currentTip.value();

    // With the pointer resting on the tip it must wait: twelve seconds later its button can still
    // be clicked.
    ann.hands.MoveMouse(FindOnScreen(ann, "Learn more").value());
    day.Pass(12s);
    Click(day, ann, {"Learn more"});
    EXPECT_THAT(ann.VisibleText(), HasSubstr(first.tipFullDescription));
    // Long enough for another tip to be due, as the waits of 91 s above and below show. With the
    // video open, none may come.
    day.Pass(91s);
    EXPECT_EQ(tips.showedTips.size(), 1U);

    Click(day, ann, {"Close video"});
    EXPECT_TRUE(IsFree(ann));
    ASSERT_TRUE(day.Await([&] { return tips.currentTip.has_value(); }, 91s));
    EXPECT_NE(tips.currentTip->tipTitle, first.tipTitle);
}

/// The names of the controls that show themselves hovered or pressed.
std::string LitControls(Visitor& visitor) {
    // Makes the searches below look in this visitor's scene, and has to last until the names have
    // been read.
    const Peer::Scope scope(visitor);
    std::string lit;
    for (const Widget* widget : FindAllInScene<Widget>()) {
        // White passed through the highlight comes back changed exactly when the control is
        // tinted. Controls that cannot be used are left out.
        if (widget->IsInteractable() && widget->Highlighted(Colour::white) != Colour::white)
            lit += widget->object().name + "\n";
    }
    return lit;
}

TEST(Tips, LeaveNothingLitOnAPhoneOnceTheFingerIsLifted) {
    OpenDay day;
    auto& ann = day.Join("Ann", {.settings = {{"platform", "android"}}, .screen = {540, 960}});
    Click(day, ann, {"Menu", "Tips"});
    // A finger that has lifted leaves no pointer behind, so the button just tapped must not stay
    // hovered.
    EXPECT_EQ(LitControls(ann), "");
    Click(day, ann, {"Look around", "Close video"});
    EXPECT_EQ(LitControls(ann), "");
}

// A profile whose streak reached the given number of days yesterday, so that joining today makes
// it one day longer. The date is worked out when the hook runs.
VisitOptions WithStreakUntilYesterday(int days) {
    return {.profile = [days](ProfileData& profile) {
        const std::string yesterday = ShortDate(DateTime::UtcNow().AddDays(-1));
        *profile.loginStreakData = {yesterday, yesterday, days};
    }};
}

TEST(LoginStreak, ShowsTheDaysAndGivesAPieceForTheFifth) {
    // From 2 days the streak grows to 3, the bar stands at 3 / 5 = 0.6 and no piece is given. From
    // 4 it grows to 5, the bar is full and one piece is unlocked.
    for (const int before : {2, 4}) {
        OpenDay day;
        auto& ann = day.Join("Ann", WithStreakUntilYesterday(before));
        day.Pass(5s);
        EXPECT_THAT(ann.VisibleText(), HasSubstr("Login streak"));
        EXPECT_FLOAT_EQ(ann.The<UILoginStreak>().progressFill->fillAmount, float(before + 1) / 5);
        day.Pass(5s);
        EXPECT_EQ(ann.Profile().wardrobeUnlocks->itemIDs.size(), before == 4 ? 1U : 0U);
    }
}

TEST(LoginStreak, HidesWhileAScreenIsOpenAndReturnsAfterIt) {
    OpenDay day;
    auto& ann = day.Join("Ann", WithStreakUntilYesterday(2));
    // By now the streak is showing, so opening the menu interrupts it rather than delaying it.
    day.Pass(4s);
    Click(day, ann, {"Menu", "Settings"});
    EXPECT_THAT(ann.VisibleText(), Not(HasSubstr("Login streak")));
    ann.hands.PressKey("escape");
    day.Pass(0.3s);
    EXPECT_THAT(ann.VisibleText(), HasSubstr("Login streak"));
}

TEST(LoginStreak, GivesItsPieceAfterTheConnectionWasLostWhileItShowed) {
    OpenDay day;
    auto& ann = day.Join("Ann", WithStreakUntilYesterday(4));
    day.Pass(4s);
    // Cut while the streak of the fifth day is on the screen, before its piece has been given.
    day.network().Cut("Ann");
    day.Pass(6s);

    Click(day, ann, {"Try again"});
    ASSERT_TRUE(day.Await([&] { return ann.IsInWorld(); }));
    day.Pass(12s);
    // Exactly one: the piece is neither lost with the connection nor given again after the return.
    EXPECT_EQ(ann.Profile().wardrobeUnlocks->itemIDs.size(), 1U);
}

TEST(ServerMessages, ShowInOrderThoseForThisPlatformAndVersion) {
    // Only the last two messages may appear. The first names another platform, and the second has
    // a rule that is no version at all, which counts as not met rather than as no limit.
    OpenDay day({.title = [](TitleSettings& title) {
        const auto add = [&](const char* name, const char* rule, int platform) {
            title.serverMessagesData->serverMessages.push_back(Shared<ServerMessage>::New(
                ServerMessage{.messageTitle = name, .version = rule, .platforms = {platform}}));
        };
        add("For phones", "<99.0", 11);
        add("Misspelt", "<soon", 13);
        add("First news", "<99.0", 13);
        add("Second news", "0.1<=99.0", 13);
    }});
    auto& ann = day.Join("Ann");
    for (const char* title : {"First news", "Second news"}) {
        day.Pass(1s);
        EXPECT_THAT(ann.VisibleText(), HasSubstr(title));
        // The log must not report the end while a message is still open, not even during the last
        // one.
        EXPECT_THAT(ann.LogText(), Not(HasSubstr("Server messages complete")));
        Click(day, ann, {"Continue"});
    }
    day.Pass(1s);
    EXPECT_THAT(ann.LogText(), HasSubstr("Server messages complete"));
}

TEST(ServerMessages, LeaveTheAvatarThatHasJustArrivedInSight) {
    for (const Vector2 screen : {Vector2{1280, 720}, Vector2{540, 960}}) {
        OpenDay day({.serverMessages = true});
        auto& ann = day.Join("Ann", {.screen = screen});
        day.Pass(1s);
        ASSERT_THAT(ann.VisibleText(), HasSubstr("The open day is on!"));
        // The card, its rectangle and the camera are all read directly below, so the scope stays
        // open for the rest of the round.
        const Peer::Scope scope(ann);
        SceneObject& card = *ann.The<UIServerMessages>().object().Children().front();
        const Rect box = RectTransform::Of(card).ScreenRect();
        // Near the ground and near the top of the head: if neither point lies under the card, the
        // avatar can be seen.
        for (const float height : {0.1F, 1.2F}) {
            const Vector3 seen = Player::camera->WorldToScreen(ann.Position() + Vector3{0, height, 0});
            EXPECT_FALSE(box.Contains(Vector2{seen.x, seen.y})) << screen.y << " high, at " << height << " m";
        }
    }
}

using VersionRule = PeerTest;

TEST_F(VersionRule, ComparesComponentByComponent) {
    // The version may stand on either side of the sign, between two bounds, or in a list of exact
    // versions. Components compare as numbers: 1.2.0 is below 1.10, although as text it would come
    // after. In a range the lower bound itself is allowed, so 1.2.0<1.3 holds for 1.2.0.
    for (const char* rule : {"=1.2.0", "<=1.2.0", "1.2.0<=", "<1.10", "1.2.0<1.3", "1.2<=1.2.0", "1.1,1.2.0"})
        EXPECT_TRUE(MeetsVersionRule("1.2.0", rule)) << rule;
    // Whatever cannot be read as a rule is not met: no sign, a sign alone, three bounds, a bound
    // with one component such as 2, or letters and negative numbers. Others are readable but do
    // not fit: 0.9<1.2.0 leaves out its upper bound, and =1.2 does not match 1.2.0, since the
    // number of components counts.
    for (const char* rule : {"", "1.2.0", "=1.2", "<1.2.0", "0.9<1.2.0", "1.3<2.0", "1.2.0=1.2.0",
                             "1.0<1.5<2.0", "<=", "<2", "x<2.0", "<=1.-3", "1.1,1.3"})
        EXPECT_FALSE(MeetsVersionRule("1.2.0", rule)) << rule;
    // A version that is not made of numbers meets no bound, however high.
    EXPECT_FALSE(MeetsVersionRule("beta", "<9.0"));
}

}  // namespace
}  // namespace qs
