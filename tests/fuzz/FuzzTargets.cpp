/*
 * Builds fuzz targets for the readers of outside text: records, the dialogue sheet, the events
 * page, markup and requests to the backend. A builder returns sample inputs and a function that
 * runs one input. Refused input is a normal outcome and ends quietly, while an exception that
 * leaves the function is a finding. Peers and the backend are set up once per target and held by
 * its function, so they outlive the builder and are reused from one input to the next.
 */
#include "fuzz/FuzzTargets.h"

#include "backend/Backend.h"
#include "backend/Calls.h"
#include "engine/core/Paths.h"
#include "engine/core/Settings.h"
#include "engine/core/Strings.h"
#include "engine/render/Bitmap.h"
#include "engine/ui/Markup.h"
#include "engine/web/Signature.h"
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

// A content file that cannot be read makes value() throw, so a target does not start with a sample
// missing.
std::string Content(const char* name) { return ReadFile(Paths::Content() / name).value(); }

// The observer drops every log line, since broken input by the thousand would otherwise flood the
// output. The peer is shared so that a target's function can keep it alive.
std::shared_ptr<TestPeer> SilentPeer() {
    auto peer = std::make_shared<TestPeer>();
    peer->Get<LogSink>().observer = [](LogLevel, const std::string&) {};
    return peer;
}

/// Whatever is accepted must be accepted again once it has been stored.
template <class Stored>
void ReadAndStore(const std::string& text) {
    // Declared outside the try block because the second read must stay outside too: an error there
    // means that our own output was not accepted, and it has to reach the caller.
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
    // This scope serves only to build the samples and ends with the builder, which is why the
    // function opens one of its own for each input.
    const Peer::Scope scope(*peer);
    return {{ToJson(ProfileData::BlankChar()).ToText(), ToJson(TitleData()).ToText(),
             ToJson(TitleSettings()).ToText(), Content("title/ConnectionData.json")},
            [peer](const std::string& input) {
                const Peer::Scope scope(*peer);
                // Every input is tried as all four kinds of record, whichever sample it came from.
                // ReadAndStore swallows a refusal, so one kind that does not fit does not keep the
                // next from being tried.
                ReadAndStore<ProfileData>(input);
                ReadAndStore<TitleData>(input);
                ReadAndStore<TitleSettings>(input);
                ReadAndStore<ConnectionData>(input);
            }};
}

FuzzTarget SheetTarget() {
    const auto peer = SilentPeer();
    // The scene of the peer owns the sheet, and the function keeps a plain pointer to it. It must
    // therefore hold the peer as well, or the pointer would outlive its object.
    NPCDialogueDB* sheet = peer->Do([] { return &CreateObject("Sheet").Add<NPCDialogueDB>(); });
    const std::string whole = Content("site/npcs.tsv");
    std::vector<std::string> seeds{whole};
    // Besides the whole sheet, each row becomes a short sample under a header line of its own, so
    // that a change to the input lands in a single row more often.
    for (const std::string& row : Split(whole, '\n')) seeds.push_back("Header\n" + row);
    return {seeds, [peer, sheet](const std::string& input) {
                const Peer::Scope scope(*peer);
                // The rows are replaced before ProcessDB runs, so it works on this input and not
                // on the one before.
                sheet->npcDialogueDB = NPCDialogueDB::SplitSheet(input);
                sheet->ProcessDB();
            }};
}

FuzzTarget EventsTarget() {
    return {{Content("site/events.html")}, [](const std::string& input) { ReadEventsPage(input); }};
}

// Checks two things: any text can be parsed, and escaped text is shown exactly as it was typed.
// "<b>" after EscapeMarkup must appear as those three characters and not start bold type.
FuzzTarget MarkupTarget() {
    return {{"<b>Hi <i>you</i></b> <color=#FF8800>&lt;3</color> <color=red><size=24>é&amp;</size></color>"},
            [](const std::string& input) {
                ParseMarkup(input);
                std::string shown;
                // The parser may return the text in several spans, so they are joined before the
                // comparison.
                for (const TextSpan& span : ParseMarkup(EscapeMarkup(input))) shown += span.text;
                if (shown != input) throw std::logic_error("Escaped text was read as markup.");
            }};
}

// Writes a call in the form that the function of BackendTarget takes apart: caller, method and
// address on a line each, no headers, an empty line and the JSON. The caller is only a word,
// chosen by the access that the call requires, and is exchanged for a real credential later.
template <class Call>
std::string RequestFor(const Call& call) {
    const char* caller = Call::access == calls::Access::Server ? "server" : "player";
    return Format("{}\nPOST\n/api/{}\n\n{}", caller, calls::NameOf<Call>(), ToJson(call).ToText());
}

// Used both for the sample and for recognising a form, so the two cannot drift apart.
constexpr std::string_view formPath = "/games/qssnapshots/qssnapsup.php";

/// The header lines and the body of an input, as the service hands them over.
std::string HeadersAndBody(const HttpRequest& request) {
    // The separator ": " is the one at which the target's function splits a header line again.
    std::string text;
    for (const auto& [name, value] : request.headers) text += name + ": " + value + "\n";
    return text + "\n" + request.body;
}

/// The text up to the next line break, which it leaves behind; all the rest when there is none.
std::string_view TakeLine(std::string_view& text) {
    // Without a line break find returns npos, and the smaller of the two is then the text's size.
    // "GET\n/a" gives "GET" and leaves "/a"; the next call gives "/a" and leaves nothing, and from
    // then on the lines are empty.
    const std::size_t end = std::min(text.find('\n'), text.size());
    const std::string_view line = text.substr(0, end);
    text.remove_prefix(std::min(end + 1, text.size()));
    return line;
}

/// What the form's parser makes of a body: one field, with its name, file name and value apart by NULs.
std::vector<FormField> FormFieldsOf(std::string_view body) {
    // Two NULs are needed, and a body with fewer yields no field. Later NULs belong to the value,
    // so binary photos pass unchanged.
    const std::size_t first = body.find('\0');
    if (first == std::string_view::npos) return {};
    const std::size_t second = body.find('\0', first + 1);
    if (second == std::string_view::npos) return {};
    return {{.name = std::string(body.substr(0, first)),
             .value = std::string(body.substr(second + 1)),
             .fileName = std::string(body.substr(first + 1, second - first - 1))}};
}

/// An input is the caller, the method and the address, a line each; then header lines, an empty line and
/// the body. A caller that names no Authorization header of its own shows its bearer token.
FuzzTarget BackendTarget() {
    // Members are destroyed in reverse order, so the backend goes first, while its folder and its
    // peer still exist.
    struct Running {
        std::shared_ptr<TestPeer> peer = SilentPeer();
        TempFolder var;
        std::unique_ptr<Backend> backend;
    };
    const auto running = std::make_shared<Running>();
    const Peer::Scope scope(*running->peer);
    running->backend = std::make_unique<Backend>(Settings(), running->var.path);
    const calls::LoginWithDevice device{.deviceId = std::string(32, 'a'), .titleId = "larkmoor"};
    // A real account is made in advance, so that samples can name a player who exists and the
    // function has a session token to show.
    const calls::Login login = running->backend->accounts.LoginWithDevice(device, "");

    // A photo that the bucket takes, once signed as a client signs it and once in the form.
    const std::string jpeg = Bitmap::Filled(8, 8, Colour::Hex(0x3366CC)).EncodeJpeg();
    const std::string photoPath = Format("/{}/album/a.jpg", Settings().Text("photos.bucket"));
    HttpRequest upload{.method = "PUT", .url = "http://127.0.0.1" + photoPath, .body = jpeg};
    // Signed once the method, address and body are in place; HeadersAndBody then copies the
    // headers into the sample.
    SignRequest(upload, running->backend->secrets.photoSigner, DateTime::UtcNow());
    // The length must be given because the literal holds NULs, at the first of which it would
    // otherwise end: 7 + 1 + 5 + 1 = 14.
    const std::string form = std::string("theFile\0b.jpg\0", 14) + jpeg;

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
         "nobody\nGET\n/events.html?a=%20\n\n", "nobody\nGET\n/games/qssnapshots/\n\n",
         Format("nobody\nGET\n{}?versionId=1\n\n", photoPath),
         "nobody\nPUT\n" + photoPath + "\n" + HeadersAndBody(upload),
         Format("nobody\nPOST\n{}\n\n{}", formPath, form)},
        [running, login](const std::string& input) {
            const Peer::Scope scope(*running->peer);
            std::string_view rest = input;
            // Copied into a string of its own, since it may be replaced by a key or a token below.
            std::string caller(TakeLine(rest));
            // Initialisers in braces are evaluated from left to right, so the method's line is
            // taken before the address's.
            HttpRequest request{.method = std::string(TakeLine(rest)), .url = std::string(TakeLine(rest))};
            // Stops at the empty line before the body, or at the end of an input that has none.
            for (std::string_view line = TakeLine(rest); !line.empty(); line = TakeLine(rest)) {
                const std::size_t colon = line.find(": ");
                // A header line without ": " could not come from the service in this form, so the
                // input is dropped before any request is made.
                if (colon == std::string_view::npos) return;
                request.headers.emplace_back(line.substr(0, colon), line.substr(colon + 2));
            }
            request.body = rest;
            // The samples hold only the words "server" and "player"; the credentials of this run
            // are put in here. Any other word, such as "nobody", is sent as the token itself.
            if (caller == "server") caller = running->backend->secrets.serverKey;
            if (caller == "player") caller = login.sessionToken;
            if (!FindHeader(request.headers, "Authorization"))
                request.headers.emplace_back("Authorization", "Bearer " + caller);
            // Form fields are made only for a POST to exactly this path, so an address with a
            // query added is handled as an ordinary request.
            const bool isForm = request.method == "POST" && request.url == formPath;
            running->backend->Handle(request, isForm ? FormFieldsOf(request.body) : std::vector<FormField>{});
        }};
}

}  // namespace

const std::vector<NamedFuzzTarget>& FuzzTargets() {
    // Built once, at the first call, and valid until the program ends. It holds the builders and
    // not their results, so a costly target such as the backend is set up only when its builder is
    // called.
    static const std::vector<NamedFuzzTarget> targets{
        {"server", ServerPacketTarget}, {"client", ClientPacketTarget}, {"records", RecordsTarget},
        {"sheet", SheetTarget},         {"events", EventsTarget},       {"markup", MarkupTarget},
        {"backend", BackendTarget}};
    return targets;
}

}  // namespace qs
