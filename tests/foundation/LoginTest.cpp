/*
 * Plays whole logins on a simulated open day and checks what the visitor sees, what the log says
 * and what the backend has stored. A test prepares the backend and the network first, then lets a
 * visitor join or connect, and advances the day with Pass or Await before it looks at the result.
 * Calls to AccountManager go through the visitor's Do, so that they act for that visitor's own
 * client. The outage tests switch backendIsDown on before Connect and off again before the button
 * that retries.
 */
#include <regex>

#include "campus/GroundPlan.h"
#include "engine/device/Preferences.h"
#include "foundation/account/AccountManager.h"
#include "foundation/network/QSNetworkManager.h"
#include "foundation/profile/UserProfile.h"
#include "player/avatar/Player.h"
#include "support/game/OpenDay.h"

namespace qs {
namespace {

using testing::HasSubstr;
using testing::Not;

constexpr const char* dean = "dean@larkmoor.example";
constexpr const char* password = "correct horse";

// Four addresses cover the cases: "dead" gives no answer, "near" and "tied" both answer in 40, and
// "far" takes 300. The first of the tied pair, "near", has to win. Its port is not part of the
// result, so "near:7777" ends as networkAddress "near".
TEST(Login, ChoosesTheFastestServerAndLogsNoSecret) {
    OpenDay day;
    day.backend().title.Set("ConnectionData",
                            R"({"serverAddresses":[{"address":"dead"},{"address":"near:7777"},
        {"address":"tied","transportIndex":1},{"address":"far","transportIndex":1}]})");
    // The keys are bare hosts, without the port that the list gives for "near". An empty value
    // stands for a server that never answers, which has to show up in the log as a timeout.
    day.internet().pings = {{"dead", std::nullopt}, {"near", 40}, {"tied", 40}, {"far", 300}};
    auto& ann = day.Join("Ann", {.newcomer = true});
    EXPECT_EQ(ann.The<QSNetworkManager>().networkAddress, "near");
    EXPECT_THAT(ann.LogText(), AllOf(HasSubstr("No UserProfile"), HasSubstr("Ping timedout to dead")));

    const std::string deviceId = ann.Do([] { return Storage::Get().DeviceId(); });
    // The log may show the last four characters of the device ID but never the whole of it. An ID
    // shorter than four would make substr throw here, since the unsigned subtraction wraps round.
    const std::string tail = deviceId.substr(deviceId.size() - 4);
    EXPECT_THAT(ann.LogText(),
                AllOf(HasSubstr("Using custom device ID: ..." + tail), Not(HasSubstr(deviceId))));
}

// Meets two dead ends in turn, a backend that is down and then one that answers but lists no
// server. The overlay must offer its button after both, and the third attempt gets into the world
// without a restart of the client.
TEST(Login, ADeadEndShowsTheOverlayWhoseButtonStartsAgain) {
    OpenDay day;
    day.internet().backendIsDown = true;
    auto& ann = day.Connect("Ann");
    day.Pass(2s);
    day.internet().backendIsDown = false;
    // The working list is kept before "{}" replaces it, so that it can be put back for the last
    // attempt.
    const std::string servers = day.backend().title.Get("ConnectionData");
    day.backend().title.Set("ConnectionData", "{}");
    ann.ClickOn("Try again");
    day.Pass(2s);
    EXPECT_THAT(ann.TakeErrors(), HasSubstr("lists no server"));

    day.backend().title.Set("ConnectionData", servers);
    ann.ClickOn("Try again");
    day.Pass(4s);
    EXPECT_TRUE(ann.IsInWorld());
}

// Starts with the same outage as the test above but leaves by the overlay's other button, so the
// login has to begin afresh from the title and its key.
TEST(Login, ADeadEndLeadsBackToTheTitleWhereSpaceEntersAgain) {
    OpenDay day;
    day.internet().backendIsDown = true;
    auto& ann = day.Connect("Ann");
    day.Pass(2s);
    day.internet().backendIsDown = false;
    ann.ClickOn("Back to the start");
    day.Pass(2s);
    EXPECT_THAT(ann.VisibleText(), HasSubstr("Enter the campus"));
    ann.hands.PressKey("space");
    day.Pass(6s);
    EXPECT_TRUE(ann.IsInWorld());
}

// Each case makes three visits: the first stores a good profile, which is then damaged directly in
// the database; the second must get in all the same and store a mended one; the third must find
// nothing left to complain about.
TEST(Login, AStoredProfileThatDoesNotReadLetsItsVisitorInAndKeepsWhatReads) {
    struct Case {
        const char* what;
        std::string pattern;  ///< In the stored text, as a good client writes it.
        std::string replacement;
        bool keepsTheLook;
    };
    // The match stops before the next comma or closing brace, so only the value changes and the
    // JSON around it stays whole.
    const std::string yaw = R"("yRot":[^,}]*)";
    // The first group holds all that stands before the number, and the replacement puts it back.
    // It is written $01 because digits follow: "$011e400" is group 1 and then 1e400, whereas
    // "$11e400" would ask for group 11.
    const std::string x = R"(("transformPosRot":\{"position":\{"x":)[^,}]*)";
    const std::vector<Case> cases{
        {"a bare NaN yaw", yaw, R"("yRot":NaN)", true},
        {"a yaw of the text NaN", yaw, R"("yRot":"NaN")", true},
        {"a position beyond a double", x, "$011e400", true},
        {"a bare NaN position", x, "$01NaN", true},
        {"text that is not JSON", ".*", R"({"XP": 900, broken)", false},
        {"an empty text", ".*", "", false},
        {"a list", ".*", "[1, 2]", false},
    };
    for (const Case& broken : cases) {
        SCOPED_TRACE(broken.what);
        OpenDay day;
        // The look and the place are set to values other than the defaults, so that the checks can
        // tell what was kept from what was given up.
        day.Join("Ann", {.profile =
                             [](ProfileData& profile) {
                                 profile.hairColourIndex = 3;
                                 profile.transformPosRot = {{-12, 0, 24}, 90};
                             }})
            .Quit();
        // Ann is the only visitor of this day, so neither this query nor the update below needs to
        // name a row.
        const std::string good = *day.backend().database.Value("SELECT value FROM player_data");
        // Only the first match may be replaced. The pattern ".*" matches the whole text and then
        // once more the empty rest at its end, which would append the replacement a second time.
        const std::string bad = std::regex_replace(good, std::regex(broken.pattern), broken.replacement,
                                                   std::regex_constants::format_first_only);
        day.backend().database.Run("UPDATE player_data SET value = ?", {bad});

        auto& ann = day.Connect("Ann");
        // Being in the world is not enough: the position is compared below, so the player must
        // have come to rest on the ground first.
        ASSERT_TRUE(day.Await([&] { return ann.IsInWorld() && ann.player().isGrounded; }));
        EXPECT_THAT(ann.LogText(), HasSubstr("does not read whole"));
        EXPECT_LT(Distance(ann.Position(), plan::start.position), 2) << "A place is kept whole or not at all";
        EXPECT_EQ(ann.Profile().hairColourIndex, broken.keepsTheLook ? 3 : 0);
        const std::string account = ann.PlayerId();
        ann.Quit();

        // The mended profile is stored, so that the next start reads it whole.
        const Shared<ProfileData> stored = day.StoredProfile(account);
        ASSERT_TRUE(stored);
        EXPECT_EQ(stored->hairColourIndex, broken.keepsTheLook ? 3 : 0);
        EXPECT_TRUE(std::isfinite(stored->transformPosRot.yRot));
        auto& again = day.Join("Ann");
        EXPECT_THAT(again.LogText(), Not(HasSubstr("does not read whole")));
    }
}

// Moves one device from its own account to a staff account and back. The 70 XP belong to the
// device account and must neither follow Ann to the staff account nor be lost when she returns.
TEST(Login, StaffAndDeviceAccountsKeepTheirOwnProfiles) {
    OpenDay day;
    day.backend().accounts.AddStaff(dean, password);
    auto& ann = day.Join("Ann", {.profile = [](ProfileData& profile) { profile.XP = 70; }});
    auto& ben = day.Join("Ben");
    const std::string deviceAccount = ann.PlayerId();
    // Recording starts before the sign-in, so that whatever the change of account sends to Ben is
    // in it.
    day.network().RecordTraffic("Ben");

    ann.Do([] { AccountManager::Instance()->SignIn(dean, password, {}); });
    day.Pass(3s);
    const std::string staffAccount = ann.PlayerId();
    EXPECT_NE(staffAccount, deviceAccount);
    EXPECT_EQ(ann.SeenBy(ben)->backendID.Get(), staffAccount);
    EXPECT_EQ(ann.SeenBy(day.server())->userProfile->data->XP, 0);
    EXPECT_EQ(day.StoredProfile(staffAccount)->faction, Faction::general);
    EXPECT_THAT(day.network().TrafficTo("Ben"), Not(HasSubstr(dean)));

    // The login is remembered, and an outage does not make the device forget it.
    ann.Quit();
    // The outage meets the very first login of the new start. If that failure dropped the
    // remembered login, the retry would end in the device account instead.
    day.internet().backendIsDown = true;
    auto& again = day.Connect("Ann");
    day.Pass(2s);
    day.internet().backendIsDown = false;
    again.ClickOn("Try again");
    day.Pass(4s);
    EXPECT_EQ(again.PlayerId(), staffAccount);
    EXPECT_THAT(again.LogText(), Not(HasSubstr(password)));

    again.Do([] { AccountManager::Instance()->SignOut(); });
    day.Pass(3s);
    EXPECT_EQ(again.SeenBy(ben)->backendID.Get(), deviceAccount);
    EXPECT_EQ(again.SeenBy(ben)->userProfile->data->XP, 70);
    // The staff profile still has 0 XP after the switch back, so the device's 70 were not stored
    // under the wrong account.
    EXPECT_EQ(day.StoredProfile(staffAccount)->XP, 0);
}

// The form's Enter and its button, pressed together, must not sign in and load the account twice over.
TEST(Login, ASecondPressOfTheSignInSignsInOnce) {
    OpenDay day;
    day.backend().accounts.AddStaff(dean, password);
    auto& ann = day.Join("Ann");
    // The join writes to the log too, so only what is added after this point is counted.
    const std::size_t before = ann.LogText().size();
    // One frame runs after each press, so the second press comes while the first sign-in is still
    // waiting for its answer.
    for (int press = 0; press < 2; ++press) {
        ann.Do([] { AccountManager::Instance()->SignIn(dean, password, {}); });
        ann.Frame();
    }
    day.Pass(3s);
    const std::string log = ann.LogText().substr(before);
    const auto count = [&](std::string_view line) {
        int found = 0;
        for (std::size_t at = log.find(line); at != std::string::npos; at = log.find(line, at + 1)) ++found;
        return found;
    };
    EXPECT_EQ(count("Successful Staff Login"), 1) << log;
    EXPECT_EQ(count("Direct Chat Loaded"), 1) << log;
    EXPECT_TRUE(ann.Do([] { return bool(AccountManager::staffUser); }));

    // A refusal ends the attempt, and the next one is heard.
    ann.Do([] { AccountManager::Instance()->SignOut(); });
    day.Pass(3s);
    ann.Do([] { AccountManager::Instance()->SignIn(dean, "wrong", {}); });
    day.Pass(1s);
    // Without this stop the last check would prove nothing, as a staff user left from before would
    // satisfy it.
    ASSERT_FALSE(ann.Do([] { return bool(AccountManager::staffUser); }));
    ann.Do([] { AccountManager::Instance()->SignIn(dean, password, {}); });
    day.Pass(3s);
    EXPECT_TRUE(ann.Do([] { return bool(AccountManager::staffUser); }));
}

// Puts a login into the plain preferences, as JSON under its key, and expects the next start to
// sign in with it and remove it from there.
TEST(Login, APlainStoredLoginMovesToTheSecureStore) {
    OpenDay day;
    day.backend().accounts.AddStaff(dean, password);
    auto& ann = day.Join("Ann");
    ann.Do([] {
        Preferences::SetText("staffLoginDetails",
                             Json::Object({{"email", dean}, {"password", password}}).ToText());
    });
    ann.Quit();

    // The first start finds the plain copy. The second no longer has it and can be staff only
    // through the copy that was moved.
    for (int start = 0; start < 2; ++start) {
        auto& again = day.Join("Ann");
        EXPECT_TRUE(
            again.Do([] { return AccountManager::staffUser && !Preferences::Has("staffLoginDetails"); }));
        again.Quit();
    }
}

}  // namespace
}  // namespace qs
