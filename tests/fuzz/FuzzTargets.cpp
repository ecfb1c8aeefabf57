#include "fuzz/FuzzTargets.h"

#include "backend/Backend.h"
#include "backend/Calls.h"
#include "engine/core/Paths.h"
#include "engine/core/Settings.h"
#include "engine/core/Strings.h"
#include "engine/ui/Markup.h"
#include "foundation/account/ConnectionData.h"
#include "foundation/account/TitleData.h"
#include "foundation/account/TitleSettings.h"
#include "foundation/profile/ProfileData.h"
#include "npc/registry/NPCDialogueDB.h"
#include "support/TempFolder.h"
#include "support/TestPeer.h"
#include "world/events/EventsPage.h"

namespace qs {
namespace {

std::string Content(const char* name) { return ReadFile(Paths::Content() / name).value(); }

std::shared_ptr<TestPeer> SilentPeer() {
    auto peer = std::make_shared<TestPeer>();
    peer->Get<LogSink>().observer = [](LogLevel, const std::string&) {};
    return peer;
}

/// Whatever is accepted must be accepted again once it has been stored.
template <class Stored>
void ReadAndStore(const std::string& text) {
    std::string stored;
    try {
        stored = ToJson(FromJson<Stored>(Json::Parse(text))).ToText();
    } catch (const JsonError&) {
        return;
    }
    FromJson<Stored>(Json::Parse(stored));
}

FuzzTarget RecordsTarget() {
    const auto peer = SilentPeer();
    const Peer::Scope scope(*peer);
    return {{ToJson(ProfileData::BlankChar()).ToText(), ToJson(TitleData()).ToText(),
             ToJson(TitleSettings()).ToText(), Content("title/ConnectionData.json")},
            [peer](const std::string& input) {
                const Peer::Scope scope(*peer);
                ReadAndStore<ProfileData>(input);
                ReadAndStore<TitleData>(input);
                ReadAndStore<TitleSettings>(input);
                ReadAndStore<ConnectionData>(input);
            }};
}

FuzzTarget SheetTarget() {
    const auto peer = SilentPeer();
    NPCDialogueDB* sheet = peer->Do([] { return &CreateObject("Sheet").Add<NPCDialogueDB>(); });
    const std::string whole = Content("site/npcs.tsv");
    std::vector<std::string> seeds{whole};
    for (const std::string& row : Split(whole, '\n')) seeds.push_back("Header\n" + row);
    return {seeds, [peer, sheet](const std::string& input) {
                const Peer::Scope scope(*peer);
                sheet->npcDialogueDB = NPCDialogueDB::SplitSheet(input);
                sheet->ProcessDB();
            }};
}

FuzzTarget EventsTarget() {
    return {{Content("site/events.html")}, [](const std::string& input) { ReadEventsPage(input); }};
}

FuzzTarget MarkupTarget() {
    return {{"<b>Hi <i>you</i></b> <color=#FF8800>&lt;3</color> <color=red><size=24>é&amp;</size></color>"},
            [](const std::string& input) {
                ParseMarkup(input);
                std::string shown;
                for (const TextSpan& span : ParseMarkup(EscapeMarkup(input))) shown += span.text;
                if (shown != input) throw std::logic_error("Escaped text was read as markup.");
            }};
}

template <class Call>
std::string RequestFor(const Call& call) {
    const char* caller = Call::access == calls::Access::Server ? "server" : "player";
    return Format("{}\nPOST\n/api/{}\n{}", caller, calls::NameOf<Call>(), ToJson(call).ToText());
}

/// An input is the caller, the method, the address and the body, a line each.
FuzzTarget BackendTarget() {
    struct Running {
        std::shared_ptr<TestPeer> peer = SilentPeer();
        TempFolder var;
        std::unique_ptr<Backend> backend;
    };
    const auto running = std::make_shared<Running>();
    const Peer::Scope scope(*running->peer);
    running->backend = std::make_unique<Backend>(Settings(), running->var.path);
    const calls::LoginWithDevice device{.deviceId = std::string(32, 'a'), .titleId = "larkmoor"};
    const calls::Login login = running->backend->accounts.LoginWithDevice(device);

    using namespace calls;
    const Json values = Json::Parse(R"({"stickyNoteId": "a", "count": 1})");
    return {
        {RequestFor(device), RequestFor(GetAccountByDisplayName{"Ann"}), RequestFor(UpdateDisplayName{"Ann"}),
         RequestFor(CreateJoinTicket{}), RequestFor(RedeemJoinTicket{"abc"}),
         RequestFor(GetUserData{login.playerId}),
         RequestFor(UpdateUserData{login.playerId, "UserProfile", "{}"}), RequestFor(GetTitleData{}),
         RequestFor(ChangeTitleData{"id", {{1, 50}}, {values}, {"b"}, values}),
         RequestFor(UpdateStatistic{login.playerId, "XP", 5}), RequestFor(GetLeaderboard{"XP"}),
         RequestFor(ExecuteScript{"userLoggedIn", values}), RequestFor(WriteAnalyticsEvent{"seen", values}),
         "nobody\nGET\n/events.html?a=%20\n", "nobody\nGET\n/games/qssnapshots/\n",
         Format("nobody\nPUT\n/{}/a.jpg?versionId=1\nxx", Settings().Text("photos.bucket"))},
        [running, login](const std::string& input) {
            const auto lines = Split(input, '\n');
            if (lines.size() < 4) return;
            const Peer::Scope scope(*running->peer);
            std::string bearer = lines[0];
            if (bearer == "server") bearer = running->backend->secrets.serverKey;
            if (bearer == "player") bearer = login.sessionToken;
            running->backend->Handle({lines[1], lines[2], {{"Authorization", "Bearer " + bearer}}, lines[3]});
        }};
}

}  // namespace

const std::vector<NamedFuzzTarget>& FuzzTargets() {
    static const std::vector<NamedFuzzTarget> targets{
        {"server", ServerPacketTarget}, {"client", ClientPacketTarget}, {"records", RecordsTarget},
        {"sheet", SheetTarget},         {"events", EventsTarget},       {"markup", MarkupTarget},
        {"backend", BackendTarget}};
    return targets;
}

}  // namespace qs
