/*
 * Tests the backend's accounts, awards, names, logins, title data, site and photo bucket. The
 * fixture builds a backend on a temporary folder, and most tests hand it requests directly through
 * Handle, without a socket. Those that concern HTTP itself put an HttpService on a local port and
 * go through a real client. Time limits on tickets and logins are crossed by moving the test
 * peer's clock on, while signed uploads use the system's time.
 */
#include <httplib.h>

#include "backend/Backend.h"
#include "backend/HttpService.h"
#include "engine/core/Paths.h"
#include "engine/render/Bitmap.h"
#include "engine/web/Web.h"
#include "support/TempFolder.h"
#include "support/TestPeer.h"

namespace qs {
namespace {

using namespace calls;
using testing::HasSubstr;
using testing::Not;

class BackendTest : public PeerTest {
protected:
    // Posts a call as JSON to the path named after its type and parses the reply. Without a bearer
    // the header is still sent, with no token in it.
    template <class Call>
    Json Ask(const Call& call, const std::string& bearer = "") {
        const HttpRequest request{
            "POST", "/api/" + NameOf<Call>(), {{"Authorization", "Bearer " + bearer}}, ToJson(call).ToText()};
        return Json::Parse(backend->Handle(request).body);
    }

    /// 0 when the call succeeds.
    template <class Call>
    int CodeOf(const Call& call, const std::string& bearer = "") {
        return FromJson<Error>(Ask(call, bearer)).code;
    }

    // The device id decides the account: the same id logs in to the same one again, and
    // newlyCreated tells the first time from later ones.
    Login LogIn(const std::string& device) {
        return FromJson<Login>(Ask(LoginWithDevice{.deviceId = device, .titleId = "larkmoor"}));
    }

    HttpResponse Send(HttpRequest request) {
        std::optional<HttpResponse> response;
        Fetch(std::move(request), {*this, [&](const HttpResponse& answer) { response = answer; }});
        EXPECT_TRUE(peer.Await([&] { return response.has_value(); }));
        // If no answer came, the expectation above has already failed, and an empty response lets
        // the test run on to its end.
        return response.value_or(HttpResponse{});
    }

    // Declared before the backend, which is built on its path and is destroyed first.
    TempFolder var;
    // Optional so that a test can replace it in place, which stands for a restart on the same
    // folder.
    std::optional<Backend> backend{std::in_place, Settings(), var.path};
    const std::string serverKey = backend->secrets.serverKey;
};

TEST_F(BackendTest, AnAccountReachesOnlyItsOwnDataAndOutlastsARestart) {
    const Login ann = LogIn("ann's phone");
    const Login ben = LogIn("ben's phone");
    EXPECT_TRUE(ann.newlyCreated);
    // The nickname holds a quote and an SQL statement. It must come back unchanged, as plain data.
    const UpdateUserData write{ann.playerId, "UserProfile", R"({"nickname":"'); DROP TABLE accounts;"})"};
    EXPECT_EQ(CodeOf(write, ann.sessionToken), 0);
    const auto storedName = [&] {
        const auto entries = FromJson<Entries>(Ask(GetUserData{ann.playerId}, ann.sessionToken));
        return Json::Parse(entries.data.at(0).value)["nickname"].AsText();
    };

    // A session token starts with the player's id, so this one names Ann but carries the rest of
    // Ben's. The loop tries it beside Ben's genuine token and none at all.
    const std::string forged = ann.playerId + ben.sessionToken.substr(ben.playerId.size());
    for (const std::string& stranger : {ben.sessionToken, forged, std::string()}) {
        EXPECT_EQ(CodeOf(write, stranger), NotAuthorised);
        EXPECT_EQ(CodeOf(GetUserData{ann.playerId}, stranger), NotAuthorised);
    }
    // Ann's own token is not enough here, even for her own statistic.
    EXPECT_EQ(CodeOf(UpdateStatistic{ann.playerId, "XP", 9000}, ann.sessionToken), NotAuthorised);
    EXPECT_EQ(CodeOf(ChangeTitleData{"one"}, ann.sessionToken), NotAuthorised);

    // The old backend is destroyed before the new one opens the same folder. Ann's token from
    // before is used again in storedName, so the session has to survive as well as the data.
    backend.emplace(Settings(), var.path);
    EXPECT_FALSE(LogIn("ann's phone").newlyCreated);
    EXPECT_EQ(storedName(), "'); DROP TABLE accounts;");
}

TEST_F(BackendTest, APlayersOwnWriteKeepsTheAwardsThatOnlyAServerStores) {
    const Login ann = LogIn("ann's phone");
    const auto stored = [&] {
        // Read with the server's key, which may ask for a player's data without that player's
        // token.
        return Json::Parse(FromJson<Entries>(Ask(GetUserData{ann.playerId}, serverKey)).data.at(0).value);
    };
    const auto write = [&](const std::string& profile) {
        return CodeOf(UpdateUserData{ann.playerId, "UserProfile", profile}, ann.sessionToken);
    };
    const std::string forged = R"({"nickname":"Ann","level":99,"XP":2000000000,"balloonsPopped":999999,)"
                               R"("XPHistory":{"signatures":["x"]},"hatPrefabIndex":2})";

    // Before any award the stored ones are none at all, wherever the keys stand.
    EXPECT_EQ(write(forged), 0);
    // The award fields are set to nothing in the places where the player wrote them, while
    // nickname and hatPrefabIndex are kept as sent.
    EXPECT_EQ(stored().ToText(),
              R"({"nickname":"Ann","level":0.0,"XP":0,"balloonsPopped":0,"XPHistory":{"signatures":[]},)"
              R"("hatPrefabIndex":2})");
    // An array, a string and text that does not parse are all refused, as a profile has to be a
    // JSON object.
    for (const char* broken : {"[]", "\"12\"", "not json"}) EXPECT_EQ(write(broken), InvalidRequest);

    // A server's awards only ever add up, and a player's write keeps them.
    const StoreAwards awards{ann.playerId, {1.5F, 40, 2, {"prospectus", "starter"}}};
    EXPECT_EQ(CodeOf(awards, ann.sessionToken), NotAuthorised);
    Ask(awards, serverKey);
    // Each number keeps the larger value: 1.5 over 1.2, 40 over 30, 2 over 1. The signatures are
    // joined without repeats in order of arrival, so only "rocket" is new.
    Ask(StoreAwards{ann.playerId, {1.2F, 30, 1, {"prospectus", "rocket"}}}, serverKey);
    EXPECT_EQ(write(forged), 0);
    const Json profile = stored();
    EXPECT_EQ(profile["XP"].AsInt(), 40);
    EXPECT_EQ(profile["level"].AsFloat(), 1.5F);
    EXPECT_EQ(profile["balloonsPopped"].AsInt(), 2);
    EXPECT_EQ(profile["XPHistory"].ToText(), R"({"signatures":["prospectus","starter","rocket"]})");
    EXPECT_EQ(profile["hatPrefabIndex"].AsInt(), 2);

    // A game server starts each session from it.
    const RedeemJoinTicket ticket{Ask(CreateJoinTicket{}, ann.sessionToken)["ticket"].AsText()};
    EXPECT_EQ(Ask(ticket, serverKey)["profile"].AsText(), profile.ToText());
}

TEST_F(BackendTest, NamesAreUniqueAndRankTheirOwners) {
    const Login ann = LogIn("a");
    const Login ben = LogIn("b");
    // Nobody has taken the name yet, so the lookup fails. Once Ann has it, Ben's attempt shows
    // that upper and lower case count as the same name.
    EXPECT_EQ(CodeOf(GetAccountByDisplayName{"Ann"}, ben.sessionToken), 1001);
    EXPECT_EQ(CodeOf(UpdateDisplayName{"Ann"}, ann.sessionToken), 0);
    EXPECT_EQ(CodeOf(UpdateDisplayName{"ANN"}, ben.sessionToken), NameNotAvailable);
    EXPECT_EQ(CodeOf(UpdateDisplayName{"Be"}, ben.sessionToken), InvalidRequest);
    // The offensive word is found inside a longer one.
    EXPECT_EQ(CodeOf(UpdateDisplayName{"BigFuckHead"}, ben.sessionToken), InvalidRequest);

    Ask(UpdateUserData{ann.playerId, "UserProfile", "{}"}, serverKey);
    // Ann's 5 would leave her behind Ben's 20, and her later 30 puts her first. Two ranks in all
    // show that an account has one entry, however often it reports.
    for (const auto& [login, xp] : {std::pair(ann, 5), {ben, 20}, {ann, 30}})
        Ask(UpdateStatistic{login.playerId, "XP", xp}, serverKey);
    const auto ranking = FromJson<Ranking>(Ask(GetLeaderboard{"XP"}, serverKey));
    ASSERT_EQ(ranking.ranks.size(), 2U);
    EXPECT_EQ(ranking.ranks[0].displayName, "Ann");
    EXPECT_EQ(ranking.ranks[1].value, 20);
    // The stored profile was an empty object; the award fields are filled in with zeros.
    EXPECT_EQ(ranking.leaderProfile,
              R"({"level":0.0,"XP":0,"balloonsPopped":0,"XPHistory":{"signatures":[]}})");
    EXPECT_FALSE(ranking.leaderIsStaff);
}

TEST_F(BackendTest, GuessingAPasswordIsSlowedAndATicketWorksOnce) {
    backend->accounts.AddStaff("dean@larkmoor.example", "correct horse");
    // Written with a capital, while the guesses below are not. The wrong guesses still count
    // against it, so both spellings mean one account.
    const LoginWithEmail right{"Dean@larkmoor.example", "correct horse"};
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(CodeOf(LoginWithEmail{"dean@larkmoor.example", "guess"}), WrongLogin);
    // After three wrong guesses even the right password is turned away, until three seconds have
    // passed.
    EXPECT_EQ(CodeOf(right), TooManyAttempts);
    peer.Pass(3s);
    const auto dean = FromJson<Login>(Ask(right));

    const auto ticket = [&] {
        return RedeemJoinTicket{Ask(CreateJoinTicket{}, dean.sessionToken)["ticket"].AsText()};
    };
    const RedeemJoinTicket fresh = ticket();
    // Made together with the fresh one but left unused, so its refusal after 61 seconds can come
    // only from its age.
    const RedeemJoinTicket stale = ticket();
    // A player's token cannot redeem a ticket, and the failed try does not use it up: the server's
    // call right after succeeds, and a second one is refused.
    EXPECT_EQ(CodeOf(fresh, dean.sessionToken), NotAuthorised);
    EXPECT_EQ(Ask(fresh, serverKey)["email"].AsText(), "dean@larkmoor.example");
    EXPECT_EQ(CodeOf(fresh, serverKey), NotAuthorised);
    peer.Pass(61s);
    EXPECT_EQ(CodeOf(stale, serverKey), NotAuthorised);
}

TEST_F(BackendTest, TitleChangesAddUpAndARepeatCountsOnce) {
    const auto note = [](const char* id) { return Json::Object({{"stickyNoteId", id}}); };
    const ChangeTitleData first{"first", {{1, 20}}, {note("a"), note("b")}};
    Ask(first, serverKey);
    // Faction 1 goes from 20 to 50. Faction 2 gets the largest int and then 5 more, and stays at
    // 2147483647 instead of overflowing. Note "c" is added and "a" removed, which leaves "b" and
    // "c".
    Ask(ChangeTitleData{"second", {{1, 30}, {2, INT32_MAX}, {2, 5}}, {note("c")}, {"a"}}, serverKey);
    // The same change again, known by its id "first": counted twice, it would give 70 and bring
    // note "a" back.
    const std::string data = Ask(first, serverKey)["value"].AsText();
    EXPECT_THAT(data, HasSubstr(R"({"faction":1,"factionXP":50},{"faction":2,"factionXP":2147483647})"));
    EXPECT_THAT(data, HasSubstr(R"([{"stickyNoteId":"b"},{"stickyNoteId":"c"}])"));
}

TEST_F(BackendTest, TheCommandLinePrintsTheTitleSettingsThatTheServiceServes) {
    const HttpService service(*backend, "127.0.0.1", 0);
    const auto event = [](Backend& from) {
        return Json::Parse(from.title.Get("TitleSettings"))["eventDetails"];
    };
    const Json served = event(*backend);
    // After this gap, details reckoned afresh from a backend's own start would differ from those
    // served.
    peer.Pass(90s);
    Backend command(Settings(), var.path);  // As each command makes its own.
    EXPECT_EQ(event(command).ToText(), served.ToText());
}

TEST_F(BackendTest, TheSiteServesRangesAndNothingOutsideItself) {
    const HttpService service(*backend, "127.0.0.1", 0);
    // Port 0 lets the system choose a free port. A second service on that same port has to fail at
    // startup.
    EXPECT_THROW(HttpService(*backend, "127.0.0.1", service.Port()), StartupError);
    httplib::Client client("127.0.0.1", service.Port());
    const std::string css = *ReadFile(Paths::Content() / "site/site.css");
    const auto range = [&](const char* bytes) { return client.Get("/site.css", {{"Range", bytes}}).value(); };
    EXPECT_EQ(range("bytes=2-5").status, 206);
    // Both ends of a range are included, so 2-5 is four bytes. A range of -3 means the last three,
    // an end past the file is cut to its size, and a start past it gives 416.
    EXPECT_EQ(range("bytes=2-5").body, css.substr(2, 4));
    EXPECT_EQ(range("bytes=-3").body, css.substr(css.size() - 3));
    EXPECT_EQ(range("bytes=10-999999").body, css.substr(10));
    EXPECT_EQ(range("bytes=999999-").status, 416);

    for (const char* path :
         {"/../title/TitleData.json", "/%2e%2e/title/TitleData.json", "//etc/passwd", "/site.css%00"}) {
        // Handed over directly, so that no client can tidy the path on the way.
        EXPECT_EQ(backend->Handle({.url = path}).status, 404) << path;
    }
    EXPECT_THAT(client.Post("/api/LoginWithDevice", "{\"kind\":[", "application/json")->body,
                HasSubstr("parse error"));
}

TEST_F(BackendTest, TheBucketKeepsEverySignedJpegAndRefusesTheRest) {
    const HttpService service(*backend, "127.0.0.1", 0);
    const std::string site = Format("http://127.0.0.1:{}", service.Port());
    const std::string jpeg = Bitmap::Filled(16, 16, Colour::white).EncodeJpeg();
    const auto put = [&](const std::string& key, const std::string& body, int age = 0) {
        HttpRequest request{.method = "PUT",
                            .url = site + "/qssnapshots/" + key,
                            .headers = {{"content-type", "text/plain"}},
                            .body = body};
        // Signed last, over the finished request. A positive age sets the signing time back by
        // that many seconds.
        SignRequest(request, backend->secrets.photoSigner, {double(std::time(nullptr) - age)});
        return request;
    };
    HttpRequest swapped = put("album/a.jpg", jpeg);
    // The body changes after signing, so the signature no longer fits it.
    swapped.body.back() = 'x';
    EXPECT_EQ(Send(swapped).status, 403);
    EXPECT_EQ(Send(put("album/a.jpg", jpeg, 3600)).status, 403);
    // Signed correctly, yet refused because the key lies outside the album.
    EXPECT_EQ(Send(put("other/a.jpg", jpeg)).status, 403);
    EXPECT_EQ(Send(put("album/a.jpg", "<script>")).status, 415);

    // The request says text/plain and is still taken, while "<script>" under the same type was
    // not: the bytes decide. Storing the key twice keeps both versions, numbered 1 and 2.
    EXPECT_EQ(Send(put("album/a.jpg", jpeg)).status, 200);
    EXPECT_EQ(Send(put("album/a.jpg", jpeg)).status, 200);
    const FormField file{"theFile", jpeg, "b.jpg", "image/jpg"};
    HttpRequest form = FormPost(site + "/games/qssnapshots/qssnapsup.php", {{"frameCount", "7"}, file});
    EXPECT_EQ(Send(form).status, 403);  // The album is public, so a stranger's post is not taken.
    // Logged in through the socket, whose threads keep the real time rather than the test's.
    const LoginWithDevice login{.deviceId = "ann's phone", .titleId = "larkmoor"};
    const std::string token =
        Json::Parse(
            Send({"POST", site + "/api/LoginWithDevice", {}, ToJson(login).ToText()}).body)["sessionToken"]
            .AsText();
    form.headers.emplace_back("Authorization", "Bearer " + token);
    EXPECT_EQ(Send(form).status, 200);
    // The form's photo is number 3, so the refused uploads before it used up no number.
    EXPECT_THAT(Send({.url = site + "/games/qssnapshots/"}).body,
                AllOf(HasSubstr("a.jpg?versionId=1"), HasSubstr("a.jpg?versionId=2"),
                      HasSubstr("b.jpg?versionId=3")));
    EXPECT_THAT(Send({.url = site + "/album.html"}).body,
                AllOf(HasSubstr("b.jpg?versionId=3"), Not(HasSubstr("{photos}"))));
    EXPECT_EQ(Send({.url = site + "/qssnapshots/album/a.jpg?versionId=1"}).body, jpeg);
}

}  // namespace
}  // namespace qs
