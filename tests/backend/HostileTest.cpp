// What a stranger with plain HTTP can try against the real backend on a real socket, one row for each harm,
// and what it makes of it.
#include <future>

#include <httplib.h>

#include "backend/Backend.h"
#include "backend/HttpService.h"
#include "engine/core/Log.h"
#include "engine/render/Bitmap.h"
#include "support/TempFolder.h"

namespace qs {
namespace {

using namespace calls;
using testing::HasSubstr;

Settings WithFewNewAccounts() {
    Settings settings;
    settings.Set("backend.new_accounts_per_hour", "3");
    return settings;
}

class Hostile : public testing::Test {
protected:
    struct Answer {
        int status = 0;
        Json body;
        int Code() const { return FromJson<Error>(body).code; }  ///< 0 when the call succeeded.
    };

    template <class Call>
    Answer Ask(const Call& call, const std::string& bearer = "", httplib::Headers headers = {}) {
        httplib::Client client("127.0.0.1", service.Port());
        headers.emplace("Authorization", "Bearer " + bearer);
        const auto result =
            client.Post("/api/" + NameOf<Call>(), headers, ToJson(call).ToText(), "application/json");
        if (!result) return {};
        return {result->status, Json::Parse(result->body)};
    }

    Login LogIn(const std::string& device) {
        return FromJson<Login>(Ask(LoginWithDevice{.deviceId = device, .titleId = "larkmoor"}).body);
    }

    int Write(const Login& login, const std::string& profile) {
        return Ask(UpdateUserData{login.playerId, "UserProfile", profile}, login.sessionToken).Code();
    }

    TempFolder var;
    Backend backend{WithFewNewAccounts(), var.path};
    const HttpService service{backend, "127.0.0.1", 0};
    const std::string serverKey = backend.secrets.serverKey;
};

TEST_F(Hostile, AWrongTypedProfileIsRefusedAndOneStoredEarlierKeepsItsAwards) {
    const Login ann = LogIn("ann");
    ASSERT_EQ(Ask(StoreAwards{ann.playerId, {1, 15, 2, {"prospectus"}}}, serverKey).Code(), 0);

    const char* wrongTyped[] = {
        R"({"nickname":5})",          R"({"faction":"staff"})",
        R"({"XP":"lots"})",           R"({"XPHistory":{"signatures":5}})",
        R"({"wardrobeUnlocks":[1]})", R"({"transformPosRot":{"yRot":"x"}})",
        R"({"directChats":{}})",      R"({"loginStreakData":7})",
    };
    for (const char* profile : wrongTyped) EXPECT_EQ(Write(ann, profile), InvalidRequest) << profile;

    // One that came in before the types were checked: the game server reads its awards on their own.
    backend.database.Run("UPDATE player_data SET value = ? WHERE account = ?",
                         {R"({"nickname":5,"level":1,"XP":15,"balloonsPopped":2,)"
                          R"("XPHistory":{"signatures":["prospectus"]}})",
                          ann.playerId});
    const Backend restarted(WithFewNewAccounts(), var.path);
    const std::string ticket = Ask(CreateJoinTicket{}, ann.sessionToken).body["ticket"].AsText();
    const auto holder = FromJson<TicketHolder>(Ask(RedeemJoinTicket{ticket}, serverKey).body);
    const StoredAwards awards = StoredAwards::ReadFrom(holder.profile);
    EXPECT_EQ(awards.XP, 15);
    EXPECT_EQ(awards.balloonsPopped, 2);
    EXPECT_THAT(awards.signatures, testing::ElementsAre("prospectus"));

    // A server's write of the whole profile, as after a reset, keeps the larger awards.
    EXPECT_EQ(
        Ask(UpdateUserData{ann.playerId, "UserProfile", R"({"nickname":"Ann","XP":0})"}, serverKey).Code(),
        0);
    const auto stored = FromJson<Entries>(Ask(GetUserData{ann.playerId}, ann.sessionToken).body);
    EXPECT_EQ(StoredAwards::ReadFrom(stored.data.at(0).value).XP, 15);
}

TEST_F(Hostile, DisguisedBorrowedAndStaffIdentitiesAreRefused) {
    const Login ann = LogIn("ann");
    const Login ben = LogIn("ben");
    ASSERT_EQ(Ask(UpdateDisplayName{"Ben Smith"}, ben.sessionToken).Code(), 0);

    const char* disguised[] = {
        "f\u200buck",
        "fu\u00adck",
        "\u0192uck",
        "\uff26\uff35\uff23\uff2b",
        "fvck",
        "sh1t",
        "f.u.c.k",
        "F U C K",
        "b\u0430stard",
        "f\u00fcck",
        "abc\u202edcba",
        "   ",
        "\u200b\u200b\u200b",
    };
    for (const char* name : disguised) {
        EXPECT_EQ(Ask(UpdateDisplayName{name}, ann.sessionToken).Code(), InvalidRequest) << name;
        EXPECT_EQ(Write(ann, ToJson(Json::Object({{"nickname", name}})).ToText()), InvalidRequest) << name;
    }
    // Another's display name, however written, and the lecturers' names.
    for (const char* borrowed : {"Ben Smith", "BEN  SM\u00cdTH", "Mara Quill", "mara qu1ll"})
        EXPECT_EQ(Write(ann, Format(R"({{"nickname":"{}"}})", borrowed)), NameNotAvailable) << borrowed;
    EXPECT_EQ(Write(ann, R"({"nickname":"Ann","faction":5})"), InvalidRequest);  // The college's own.

    EXPECT_EQ(Write(ann, R"({"nickname":"Sam","faction":1})"), 0);  // Also the name of a student NPC.
    EXPECT_EQ(Write(ben, R"({"nickname":"Ben Smith","faction":4})"), 0);

    // A lecturer may go by her own name, and stand for the college.
    backend.accounts.AddStaff("mara@larkmoor.example", "long enough");
    const auto mara = FromJson<Login>(Ask(LoginWithEmail{"mara@larkmoor.example", "long enough"}).body);
    EXPECT_EQ(Write(mara, R"({"nickname":"Mara Quill","faction":5})"), 0);
}

TEST_F(Hostile, AFloodMeetsItsBoundsAndTheServersCallsAreStillAnswered) {
    // New accounts from one address; an existing one still logs in, and a forwarded address is not believed.
    for (const char* device : {"a", "b", "c"}) EXPECT_EQ(LogIn(device).newlyCreated, true);
    const Answer refused =
        Ask(LoginWithDevice{.deviceId = "d", .titleId = "larkmoor"}, "", {{"X-Forwarded-For", "10.0.0.9"}});
    EXPECT_EQ(refused.status, 429);
    EXPECT_THAT(refused.body["message"].AsText(), HasSubstr("Too many new accounts"));
    EXPECT_FALSE(LogIn("a").newlyCreated);

    // What a player's token writes: analytics, scripts, tickets and photos.
    const Login player = LogIn("a");
    const auto refusedAfter = [&](auto call) {
        int accepted = 0;
        while (accepted < 1000 && Ask(call, player.sessionToken).Code() == 0) ++accepted;
        return accepted;
    };
    EXPECT_EQ(refusedAfter(WriteAnalyticsEvent{"MapLocations", Json::Object({{"Hub", 70}})}), 600);
    EXPECT_EQ(
        refusedAfter(ExecuteScript{"userLoggedIn", Json::Object({{"_name", "A"}, {"_playerCount", 1}})}), 30);
    EXPECT_EQ(refusedAfter(CreateJoinTicket{}), 10);

    httplib::Client site("127.0.0.1", service.Port());
    const std::string jpeg = Bitmap::Filled(16, 16, Colour::white).EncodeJpeg();
    const httplib::MultipartFormDataItems form{{"theFile", jpeg, "a.jpg", "image/jpg"}};
    EXPECT_EQ(site.Post("/games/qssnapshots/qssnapsup.php", form)->status, 403);
    int photos = 0;
    const httplib::Headers bearer{{"Authorization", "Bearer " + player.sessionToken}};
    while (photos < 100 && site.Post("/games/qssnapshots/qssnapsup.php", bearer, form)->status == 200)
        ++photos;
    EXPECT_EQ(photos, 30);

    // Logins by password for many addresses, each of which costs a worker a hash, while a game server calls.
    std::vector<std::future<int>> logins;
    for (int index = 0; index < 64; ++index) {
        logins.push_back(std::async(std::launch::async, [&, index] {
            return Ask(LoginWithEmail{Format("guess{}@example.org", index), "password"}).status;
        }));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(Ask(GetTitleData{}, serverKey).status, 200);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
    for (auto& login : logins) EXPECT_THAT(login.get(), testing::AnyOf(400, 429));
}

}  // namespace
}  // namespace qs
