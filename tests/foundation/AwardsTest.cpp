// What a changed client can try against the awards, the boards and who it is, and what the server makes of
// it.
#include "ClaimEverything.h"
#include "engine/core/Paths.h"
#include "foundation/account/AccountManager.h"
#include "foundation/profile/AwardCatalogue.h"
#include "foundation/profile/UserProfile.h"
#include "npc/registry/NPCDialogueDB.h"
#include "npc/registry/NPCManager.h"
#include "player/avatar/Player.h"
#include "player/avatar/Story.h"
#include "support/game/OpenDay.h"
#include "world/items/ItemCatalogue.h"

namespace qs {
namespace {

/// What the game server holds as the faculty's total on its board.
int ServersTotal(OpenDay& day, Faction faction) {
    // AccountManager::Instance() depends on whose game is running, so the read has to happen
    // inside the server's Do.
    return day.server().Do(
        [&] { return AccountManager::Instance()->titleData->factionXPLeaderboard->TotalOf(faction); });
}

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

/// A number that no enumerator has, as a changed client may send it.
template <class Enum>
Enum Unlisted(std::underlying_type_t<Enum> number) {
    // Taking the number as the enum's underlying type gives both the same size, which bit_cast
    // demands.
    return std::bit_cast<Enum>(number);
}

// The server's own copy of the visitor's profile, as opposed to the one in the visitor's game. The
// avatar must exist on the server, and a reconnection replaces it, so fetch this again instead of
// keeping the reference.
UserProfile& ServersView(OpenDay& day, Visitor& visitor) {
    return *visitor.SeenBy(day.server())->userProfile;
}

/// Everything public that an award changes, as the server and the backend hold it.
std::string Scores(OpenDay& day, Visitor& visitor) {
    // Everything goes into one text so that a single comparison covers the server's memory, the
    // stored profile, the faculty totals, the board and the statistics, and a failure prints both
    // states.
    const ProfileData& server = *ServersView(day, visitor).data.Get();
    const Shared<ProfileData> stored = day.StoredProfile(visitor.PlayerId());
    const std::string totals = day.server().Do(
        [] { return ToJson(AccountManager::Instance()->titleData->factionXPLeaderboard).ToText(); });
    const std::string board = day.server().Do(
        [] { return ToJson(AccountManager::Instance()->leaderboards["XP"]->leaderboardEntries).ToText(); });
    // Sorted by key, so that equal rows always give equal text.
    const auto statistics = day.backend().database.Run("SELECT key, value FROM statistics ORDER BY key");
    std::string text = Format(
        "server: {} XP, {} balloons, {}\nstored: {} XP, {} balloons, {}\ntotals: {}\n"
        "board: {}\nstatistics:",
        server.XP, server.balloonsPopped, ToJson(server.XPHistory).ToText(), stored->XP,
        stored->balloonsPopped, ToJson(stored->XPHistory).ToText(), totals, board);
    for (const auto& row : statistics) text += Format(" {}={}", row[0], row[1]);
    return text;
}

// Takes the game's usual route, ClientAddXP, rather than the bare command. The faculty passed here
// need not be the one that gains: a test below reports the prospectus this way and finds its 15 XP
// under creativeTech.
void ReportItem(Visitor& visitor, const std::string& item) {
    visitor.Do(
        [&] { visitor.player().userProfile->ClientAddXP(XPEventType::Item, item, Faction::filmArts); });
}

TEST(Awards, NothingThatAChangedClientSaysPaysOrChangesTheBoards) {
    OpenDay day;
    auto& ann =
        day.Join("Ann", {.profile = [](ProfileData& profile) { profile.faction = Faction::filmArts; }});
    // One honest award comes first, so that dropped signatures and a repeated item have something
    // to act upon.
    ReportItem(ann, "prospectus");
    day.Pass(5s);  // The board comes back from the backend.
    const std::string before = Scores(day, ann);
    // Without this baseline, the comparisons below could hold merely because nothing was ever
    // paid.
    ASSERT_THAT(before, HasSubstr("server: 15 XP"));

    UserProfile& own = *ann.player().userProfile;
    // Returns an action to be run later inside Ann's Do. It copies her profile as it is at that
    // moment, changes the copy and sends it by the bare command, so her own profile stays as it
    // was and each forgery starts from it. The change is captured by value because the parameter
    // is gone by the time the action runs.
    const auto forgedProfile = [&](auto change) {
        return [&, change] {
            const auto forged = Shared<ProfileData>::New(*own.data.Get());
            change(*forged);
            own.CmdUpdateProfileToClients(forged);
        };
    };
    // The rows run in order on one visitor in one day, so a new row must work from the state that
    // the earlier ones leave. They hold references to Ann's profile component, so Ann must stay
    // connected throughout.
    const std::vector<std::pair<const char*, std::function<void()>>> attempts{
        {"totals in its profile", forgedProfile([](ProfileData& profile) {
             profile.XP = 2'000'000'000;
             profile.balloonsPopped = 999'999;
         })},
        {"signatures dropped",
         forgedProfile([](ProfileData& profile) { profile.XPHistory->signatures = {}; })},
        {"signatures added", forgedProfile([](ProfileData& profile) { profile.XPHistory->Add("rocket"); })},
        {"a reward of its own", [&] { own.CmdClientAddXPValue(INT32_MAX, Faction::general, "other"); }},
        {"a reward that the quest lacks", [&] { own.CmdClientAddXPValue(999, Faction::general, "starter"); }},
        {"an item the campus lacks", [&] { ReportItem(ann, "made-up"); }},
        {"an item that pays nothing", [&] { ReportItem(ann, "coffeecoupon"); }},
        {"the same item again", [&] { ReportItem(ann, "prospectus"); }},
        {"a piece that no find offers",
         [&] { own.CmdClientAddXP(XPEventType::WardrobePickup, "tophat", Faction::general); }},
        {"a video that no lecturer shows",
         [&] {
             own.CmdClientAddXP(XPEventType::InformationalVideo, "https://x.example/", Faction::general);
         }},
        {"a kind that does not exist",
         [&] { own.CmdClientAddXP(Unlisted<XPEventType>(77), "rocket", Faction::general); }},
        {"many invented signatures",
         [&] {
             // Gives 600 different signatures, x0 to x599, so a server that kept unknown ones
             // would show a much longer history.
             for (int i = 0; i < 600; ++i)
                 own.CmdClientAddXP(XPEventType::Item, Format("x{}", i), Faction::general);
         }},
    };
    // The state before is the same for each row, so once an attempt changes something the later
    // rows fail too; the first name reported is the one to look at.
    for (const auto& [attempt, send] : attempts) {
        ann.Do(send);
        day.Pass(1s);
        EXPECT_EQ(Scores(day, ann), before) << attempt;
    }
    EXPECT_THAT(day.server().LogText(), HasSubstr("reported an award that the campus does not give"));

    // An honest award after all that still pays what it always paid.
    Stand(ann, plan::shakeableTrees[2] + Vector3{1, 0, 1}, 0);
    // An item pays only a visitor who stands near it, hence the walk to the tree first.
    ReportItem(ann, "rocket");
    day.Pass(1s);
    // 15 for the prospectus and 15 for the rocket; the server, the statistics and the stored
    // profile have to agree on the sum.
    EXPECT_EQ(ServersView(day, ann).data->XP, 30);
    EXPECT_EQ(day.backend().database.Value("SELECT value FROM statistics WHERE key = 'XP'"), "30");
    EXPECT_EQ(day.StoredProfile(ann.PlayerId())->XP, 30);
}

TEST(Awards, PayOnceForAnAccountAcrossReconnections) {
    OpenDay day;
    auto& first = day.Join("Ann");
    ReportItem(first, "prospectus");
    // The repeat follows at once, before any time has passed for the first award to be stored.
    ReportItem(first, "prospectus");
    day.Pass(1s);
    EXPECT_EQ(ServersView(day, first).data->XP, 15);

    first.Quit();
    auto& again = day.Join("Ann");
    // Ann's own game forgets what it was paid for and announces that, so the second report does
    // get sent and only the server's record can stop it from paying.
    again.Do([&] { again.Profile().XPHistory->signatures.clear(); });
    again.Do([&] { again.player().userProfile->UpdateProfileToClients(); });
    ReportItem(again, "prospectus");
    day.Pass(1s);
    EXPECT_EQ(ServersView(day, again).data->XP, 15);
    EXPECT_EQ(day.backend().database.Value("SELECT value FROM statistics WHERE key = 'XP'"), "15");
    EXPECT_EQ(ServersTotal(day, Faction::creativeTech), 15);
}

// A profile stored with a field of the wrong type, as a player's own write could once leave it.
TEST(Awards, AStoredProfileBrokenElsewhereKeepsItsAwardsAcrossARestart) {
    OpenDay day;
    auto& ann = day.Join("Ann");
    ReportItem(ann, "prospectus");
    day.Pass(1s);
    day.StopServer();
    day.Pass(2s);
    // Only the nickname turns into a number; the XP and the signatures beside it are untouched and
    // must survive the loading. The edit falls while the server is down, so that the restarted
    // server reads it from the database.
    day.backend().database.Run("UPDATE player_data SET value = json_set(value, '$.nickname', 5)");
    day.StartServer();
    ann.ClickOn("Try again");
    day.Pass(4s);
    ASSERT_TRUE(ann.IsInWorld());

    ReportItem(ann, "prospectus");
    day.Pass(1s);
    EXPECT_EQ(ServersView(day, ann).data->XP, 15);
    // The profile's 15 alone would not tell a kept award from one lost and paid afresh, as 0 + 15
    // is 15 too. The faculty total is kept apart from the profile, so it is checked as well.
    EXPECT_EQ(ServersTotal(day, Faction::creativeTech), 15);
}

TEST(Awards, AreStoredOnceTheBackendNoLongerFailsOnItsSide) {
    OpenDay day;
    auto& ann = day.Join("Ann");
    // As the backend answers when its database is busy, say.
    day.internet().pages["/api/StoreAwards"] = {.status = 500,
                                                .body = R"({"code":1006,"message":"",)"
                                                        R"("report":"StoreAwards: error 1006"})"};
    // Ann reports just once. After the page is erased she does nothing more, so the award can
    // reach the store only if the server tries again by itself.
    ReportItem(ann, "prospectus");
    day.Pass(3s);
    EXPECT_EQ(day.StoredProfile(ann.PlayerId())->XP, 0);
    // The entry stood in for the backend at this path; without it, requests reach the real one
    // again.
    day.internet().pages.erase("/api/StoreAwards");
    day.Pass(2s);
    EXPECT_EQ(day.StoredProfile(ann.PlayerId())->XP, 15);
}

/// Two lecturers that visitors never meet: one switched off in the sheet, one too long to send.
DayOptions WithUnseenPresenters() {
    return {.prepare = [](OpenDay& day) {
        // Builds one line of the sheet. Columns are told apart by their tabs alone, so the empty
        // ones must stay.
        const auto row = [](const std::string& id, const char* off, const std::string& lines) {
            return "\t\t\t" + id + "\t\t" + off + "\t1,0,19\t\t\t/videos/" + id + ".mp4\tGEN\t" + lines +
                   "\n";
        };
        const std::string rows =
            row("shade", "TRUE", "Hello") + row("long", "FALSE", std::string(40'000, 'a'));
        // The rows are added to the bundled sheet, so the usual lecturers remain. That text has to
        // end with a line break, or the first added row would run into its last line.
        const std::string bundled = ReadFile(Paths::Content() / "site/npcs.tsv").value();
        day.internet().pages["/sheets/npcs/export"] = {.status = 200, .body = bundled + rows};
    }};
}

TEST(Awards, PayOnlyAClaimerWhoStandsByWhatPays) {
    OpenDay day(WithUnseenPresenters());
    auto& eve =
        day.Join("Eve", {.profile = [](ProfileData& profile) {
                     profile.XPHistory->Add("rocket");  // Stored before each kind had names of its own.
                 }});
    // Long enough on the lawn that the welcome point, with what stands about it, was too long ago.
    Stand(eve, openLawn, 0);
    day.Pass(std::chrono::duration<double>(AwardCatalogue::claimWindow + 1));
    ClaimEverything(eve);
    day.Pass(2s);
    // Reads the list anew at each call, since it grows during the test, and copies it into plain
    // strings for the matchers.
    const auto signatures = [&] {
        const std::vector<MaybeText>& listed = ServersView(day, eve).data->XPHistory->signatures;
        return std::vector<std::string>(listed.begin(), listed.end());
    };
    for (const char* kind : {"item:", "find:", "video:"})
        EXPECT_THAT(signatures(), Not(Contains(StartsWith(kind))));
    // Collects the rewards that a named NPC hands out. Those without a name are left out because
    // they are not tied to standing by anyone, and may have paid Eve from the lawn.
    const std::vector<std::string> byNpcs = day.server().Do([] {
        std::vector<std::string> given;
        for (const auto& [id, quest] : Service<AwardCatalogue>().quests) {
            if (id == "ghost") continue;  // Its ghost glides about to visitors, and may have come to her.
            for (std::size_t index = 0; index < quest.rewardNPCs.size(); ++index) {
                if (!quest.rewardNPCs[index].empty()) given.push_back(RewardSignature(id, index));
            }
        }
        return given;
    });
    // A short or empty list would let the loop below pass while checking next to nothing.
    ASSERT_GT(byNpcs.size(), 10U);
    for (const std::string& reward : byNpcs) EXPECT_THAT(signatures(), Not(Contains(reward)));
    EXPECT_THAT(day.server().LogText(), HasSubstr("has not been within"));
    // Whatever the first round did pay is kept as the starting point, so the last check counts
    // only what is earned by standing close.
    const int fromAfar = ServersView(day, eve).data->XP;

    // Beside each, the same claims pay; but for what was paid before, and for the lecturers nobody meets.
    const Vector3 wren =
        day.server().Do([] { return V2NPC::NPCManager::Instance->FindNPCByID("wren")->Position(); });
    Stand(eve, wren + Vector3{1.2F, 0, 0}, 0);
    eve.Do([&] {
        eve.player().userProfile->CmdClientAddXP(XPEventType::InformationalVideo, "/videos/welcome.mp4", {});
    });
    Stand(eve, plan::shakeableTrees[0] + Vector3{1, 0, 1}, 0);
    ReportItem(eve, "rubberduck");
    // She is near enough here, but the bare "rocket" put into her history at the start counts as
    // paid, so no "item:rocket" may appear.
    Stand(eve, plan::shakeableTrees[2] + Vector3{1, 0, 1}, 0);
    ReportItem(eve, "rocket");
    // One metre from 1,0,19, where the added rows place both lecturers, so distance cannot be the
    // reason for turning these two claims down.
    Stand(eve, {1, 0, 20}, 0);
    for (const char* hidden : {"/videos/shade.mp4", "/videos/long.mp4"}) {
        eve.Do(
            [&] { eve.player().userProfile->CmdClientAddXP(XPEventType::InformationalVideo, hidden, {}); });
    }
    day.Pass(1s);
    EXPECT_THAT(signatures(), AllOf(Contains("video:/videos/welcome.mp4"), Contains("item:rubberduck"),
                                    Not(Contains("item:rocket")), Not(Contains(HasSubstr("shade"))),
                                    Not(Contains(HasSubstr("long")))));
    // The welcome video and the rubber duck bring 35 together; the rocket and the two hidden
    // videos add nothing.
    EXPECT_EQ(ServersView(day, eve).data->XP, fromAfar + 20 + 15);
}

TEST(Awards, OthersSeeOnlyANameAndAFacultyThatTheAccountMayHave) {
    OpenDay day;
    day.backend().accounts.AddStaff("dean@larkmoor.example", "long enough");
    auto& ann =
        day.Join("Ann", {.profile = [](ProfileData& profile) { profile.faction = Faction::filmArts; }});
    auto& ben = day.Join("Ben");
    // Sends a look by the bare command, past whatever Ann's own game would check, and returns what
    // Ben's game then shows. The look starts as a copy of her profile, so only the name and the
    // faculty differ.
    const auto send = [&](const std::string& name, Faction faction) {
        ann.Do([&] {
            const auto look = Shared<ProfileData>::New(ann.Profile());
            look->nickname = name;
            look->faction = faction;
            ann.player().userProfile->CmdUpdateProfileToClients(look);
        });
        day.Pass(1s);
        const ProfileData& seen = *ann.SeenBy(ben)->userProfile->data.Get();
        return std::pair<std::string, Faction>{seen.nickname, seen.faction};
    };
    using Seen = std::pair<std::string, Faction>;
    // A look is taken or refused as a whole: after a refusal both the name and the faculty stay as
    // Ben saw them before.
    EXPECT_EQ(send("Dickhead", Faction::general), Seen("Ann", Faction::filmArts));
    EXPECT_EQ(send("Al", Unlisted<Faction>(200)), Seen("Ann", Faction::filmArts));
    EXPECT_EQ(send(std::string(26, 'a'), Faction::filmArts), Seen("Ann", Faction::filmArts));
    // Words of abuse however disguised, a lecturer's name, and another account's however written.
    for (const char* disguised :
         {"f\u200buck", "\u0192uck", "sh1t", "F U C K", "abc\u202edcba", "Mara Quill", "Ben", "b\u0415N"})
        EXPECT_EQ(send(disguised, Faction::filmArts), Seen("Ann", Faction::filmArts)) << disguised;
    EXPECT_EQ(send("Annie", Faction::visualCommunication), Seen("Annie", Faction::visualCommunication));
    EXPECT_EQ(send("Annie", Faction::guest), Seen("Annie", Faction::guest));

    // Staff stand for the college.
    ann.Do([] { AccountManager::Instance()->SignIn("dean@larkmoor.example", "long enough", {}); });
    day.Pass(4s);
    EXPECT_EQ(ann.SeenBy(ben)->userProfile->data->faction, Faction::general);
}

// Such as one stored before the rules held, or written past them: the boards, the podium and the Hall of
// Fame all show what the server announces.
TEST(Awards, TheBoardsShowNoRefusedNameOrFaculty) {
    OpenDay day;
    auto& ann = day.Join("Ann");
    ReportItem(ann, "prospectus");
    day.Pass(1s);
    // Ann leaves before the rows are edited, so that her running game and her avatar on the server
    // no longer hold the old name.
    ann.Quit();
    day.backend().database.Run("UPDATE accounts SET display_name = 'Sh1tLord' WHERE display_name = 'Ann'");
    day.backend().database.Run(
        "UPDATE player_data SET value = json_set(value, '$.nickname', 'f.u.c.k', '$.faction', 5)");
    // Gives the server time to load the board again, as it still holds the one from before the
    // edit.
    day.Pass(20s);
    const auto board = day.server().Do([] { return AccountManager::Instance()->leaderboards["XP"]; });
    // The entry keeps its place with a blank name instead of vanishing. The check also guards the
    // [0] below.
    ASSERT_EQ(board->leaderboardEntries.size(), 1U);
    EXPECT_EQ(board->leaderboardEntries[0]->DisplayName, "");
    EXPECT_EQ(board->leaderProfileData->nickname, "");
    EXPECT_EQ(board->leaderProfileData->faction, Faction::guest);
}

}  // namespace
}  // namespace qs
