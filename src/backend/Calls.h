#pragma once

#include "engine/core/RecordJson.h"
#include "foundation/profile/StoredAwards.h"

/// The backend's calls, shared by the service and its client. A call is a POST of its record as JSON to
/// /api/<its type's name>; the answer is its Result, or an Error with a status of 400 or more.
namespace qs::calls {

/// Who may make a call. A player shows a session token and a game server its key, both as a bearer.
enum class Access { Anyone, Player, PlayerOrServer, Server };

enum ErrorCode {
    Unreachable = 1,  ///< Made by the client when no answer came.
    InvalidRequest = 1000,
    AccountNotFound = 1001,
    NotAuthorised = 1002,
    WrongLogin = 1003,
    TooManyAttempts = 1004,
    NameNotAvailable = 1005,
    ServiceFault = 1006,
};

struct Error {
    int code = 0;
    std::string message;
    std::string report;  ///< The call, the code and the message, for a log.

    /// No answer came, or the backend failed on its side: the same call may well succeed later.
    bool IsPassing() const { return code == Unreachable || code == ServiceFault; }
};
QS_RECORD(Error, code, message, report)

struct Done {};
QS_RECORD(Done)

struct Entry {
    std::string key;
    std::string value;
};
QS_RECORD(Entry, key, value)

struct Entries {
    std::vector<Entry> data;

    const std::string* Find(std::string_view key) const {
        const auto found = std::ranges::find(data, key, &Entry::key);
        return found == data.end() ? nullptr : &found->value;
    }
};
QS_RECORD(Entries, data)

template <class AnyCall>
std::string NameOf() {
    const std::string qualified = TypeName(typeid(AnyCall));
    return qualified.substr(qualified.rfind(':') + 1);
}

// Accounts

struct Login {
    std::string playerId;
    bool newlyCreated = false;
    std::string sessionToken;
};
QS_RECORD(Login, playerId, newlyCreated, sessionToken)

enum class DeviceKind { Custom, Android, IOS };

struct LoginWithDevice {
    using Result = Login;
    static constexpr Access access = Access::Anyone;

    DeviceKind kind = DeviceKind::Custom;
    std::string deviceId;  ///< The account's password.
    std::string titleId;
    bool createAccount = true;
};
QS_RECORD(LoginWithDevice, kind, deviceId, titleId, createAccount)

struct LoginWithEmail {
    using Result = Login;
    static constexpr Access access = Access::Anyone;

    std::string email;
    std::string password;
};
QS_RECORD(LoginWithEmail, email, password)

struct AccountInfo {
    std::string playerId;
};
QS_RECORD(AccountInfo, playerId)

/// Fails with AccountNotFound when nobody has the name. Names are compared without regard to ASCII case.
struct GetAccountByDisplayName {
    using Result = AccountInfo;
    static constexpr Access access = Access::Player;

    std::string displayName;
};
QS_RECORD(GetAccountByDisplayName, displayName)

struct UpdateDisplayName {
    using Result = Done;
    static constexpr Access access = Access::Player;

    std::string displayName;  ///< 3 to 25 characters.
};
QS_RECORD(UpdateDisplayName, displayName)

/// Refused, as a player's write of its profile would be, when the player may not go by the name: the name
/// rules refuse it, another account has it as its display name, or (unless the player is staff) a lecturer
/// has it. The game server asks before it shows others a name that a player has changed to.
struct CheckNickname {
    using Result = Done;
    static constexpr Access access = Access::Server;

    std::string playerId;
    std::string nickname;
};
QS_RECORD(CheckNickname, playerId, nickname)

struct JoinTicket {
    std::string ticket;
};
QS_RECORD(JoinTicket, ticket)

/// A ticket proves the account to one game server, once, within a minute.
struct CreateJoinTicket {
    using Result = JoinTicket;
    static constexpr Access access = Access::Player;
};
QS_RECORD(CreateJoinTicket)

struct TicketHolder {
    std::string playerId;
    std::string email;  ///< Only staff have one.
    std::string
        profile;  ///< The account's stored "UserProfile", from which the game server starts; or empty.
};
QS_RECORD(TicketHolder, playerId, email, profile)

struct RedeemJoinTicket {
    using Result = TicketHolder;
    static constexpr Access access = Access::Server;

    std::string ticket;
};
QS_RECORD(RedeemJoinTicket, ticket)

// Player data. A player reaches only its own.

struct GetUserData {
    using Result = Entries;
    static constexpr Access access = Access::PlayerOrServer;

    std::string playerId;
};
QS_RECORD(GetUserData, playerId)

/// A player's own write keeps the stored awards (see StoreAwards), and is refused when a field of the profile
/// has the wrong type, or a name or faculty that the player may not have. A game server's keeps the larger of
/// the stored and the sent awards, and is otherwise stored as it is.
struct UpdateUserData {
    using Result = Done;
    static constexpr Access access = Access::PlayerOrServer;

    std::string playerId;
    std::string key;
    std::string value;
};
QS_RECORD(UpdateUserData, playerId, key, value)

/// The awards of a player's "UserProfile", which only a game server writes. Totals are kept at the larger of
/// the stored and the sent, and signatures are added to those stored.
struct StoreAwards {
    using Result = Done;
    static constexpr Access access = Access::Server;

    std::string playerId;
    StoredAwards awards;
};
QS_RECORD(StoreAwards, playerId, awards)

// Title data: "TitleSettings", "ConnectionData" and "TitleData".

struct GetTitleData {
    using Result = Entries;
    static constexpr Access access = Access::PlayerOrServer;
};
QS_RECORD(GetTitleData)

struct FactionAward {
    int faction = 0;
    int factionXP = 0;
};
QS_RECORD(FactionAward, faction, factionXP)

/// Changes "TitleData" by differences, so that servers sharing a backend lose none of each other's. The
/// answer is the whole entry afterwards.
struct ChangeTitleData {
    using Result = Entry;
    static constexpr Access access = Access::Server;

    std::string changeId;  ///< A change sent again under the same ID is applied only once.
    std::vector<FactionAward> factionAwards;
    std::vector<Json> stickyNotesAdded;
    std::vector<std::string> stickyNoteIdsRemoved;
    Json websiteEventsLastUpdated;  ///< Null leaves it.
};
QS_RECORD(ChangeTitleData, changeId, factionAwards, stickyNotesAdded, stickyNoteIdsRemoved,
          websiteEventsLastUpdated)

// Statistics

struct UpdateStatistic {
    using Result = Done;
    static constexpr Access access = Access::Server;

    std::string playerId;
    std::string key;
    int value = 0;
};
QS_RECORD(UpdateStatistic, playerId, key, value)

struct Rank {
    std::string displayName;
    std::string playerId;
    int position = 0;  ///< From 0.
    int value = 0;
};
QS_RECORD(Rank, displayName, playerId, position, value)

struct Ranking {
    std::vector<Rank> ranks;
    std::string leaderProfile;   ///< The first's stored "UserProfile", private parts and all; or empty.
    bool leaderIsStaff = false;  ///< So that the faculty of the college itself may stand on the podium.
};
QS_RECORD(Ranking, ranks, leaderProfile, leaderIsStaff)

struct GetLeaderboard {
    using Result = Ranking;
    static constexpr Access access = Access::Server;

    std::string key;
    int count = 10;
};
QS_RECORD(GetLeaderboard, key, count)

// Reports

/// The one script is "userLoggedIn", which records the login.
struct ExecuteScript {
    using Result = Done;
    static constexpr Access access = Access::Player;

    std::string name;
    Json parameters;
};
QS_RECORD(ExecuteScript, name, parameters)

struct WriteAnalyticsEvent {
    using Result = Done;
    static constexpr Access access = Access::Player;

    std::string name;
    Json values;  ///< An object of texts and numbers.
};
QS_RECORD(WriteAnalyticsEvent, name, values)

}  // namespace qs::calls
