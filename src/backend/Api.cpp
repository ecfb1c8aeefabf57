/*
 * Turns a named call into a handler: the constructor fills a map from call name to function, and
 * Handle looks the name up and runs it. Each handler first settles who is calling, then parses the
 * body into the call's record, runs the lambda given to Offer and turns its result into JSON.
 * Failures travel as exceptions to Handle, which makes them error answers. The handlers keep
 * `this`, and the map is only read after construction, so lookups need no lock.
 */
#include "backend/Api.h"

#include "backend/Refusal.h"
#include "backend/Secrets.h"
#include "backend/StoredProfile.h"
#include "engine/core/Log.h"
#include "foundation/profile/ProfileData.h"

namespace qs {
namespace {

using namespace calls;

constexpr std::string_view profileKey = "UserProfile";

// A code without an entry in the map answers 400: AccountNotFound, for example, gives status 400
// with 1001 in the body. The code, not the status, therefore tells such errors apart.
Answer Refuse(const std::string& callName, ErrorCode code, const std::string& message) {
    const std::map<ErrorCode, int> statuses{
        {NotAuthorised, 403}, {TooManyAttempts, 429}, {ServiceFault, 500}};
    const Error error{code, message, Format("{}: error {}: {}", callName, int(code), message)};
    return {statuses.contains(code) ? statuses.at(code) : 400, ToJson(error).ToText(), "application/json"};
}

void RequireAllowance(Allowance& allowance, const std::string& playerId) {
    if (!allowance.Take(playerId)) throw Refusal(TooManyAttempts, "Too many of those. Please wait a little.");
}

void RequireShort(std::string_view text) {
    RequireValid(text.size() <= 200, "A name or a value is too long.");
}

}  // namespace

Api::Api(Database& database, Accounts& accounts, TitleStore& title, std::string serverKey,
         std::string titleId)
    : database_(database),
      accounts_(accounts),
      title_(title),
      serverKey_(std::move(serverKey)),
      titleId_(std::move(titleId)) {
    OfferAccountCalls();
    OfferDataCalls();
    OfferReportCalls();
}

// The prefix must match exactly, case included; another scheme or a missing header gives the empty
// string.
std::string BearerOf(const HttpRequest& request) {
    constexpr std::string_view prefix = "Bearer ";
    const std::string* header = FindHeader(request.headers, "Authorization");
    return header && header->starts_with(prefix) ? header->substr(prefix.size()) : "";
}

Answer Api::Handle(const std::string& callName, const HttpRequest& request, const std::string& address) {
    try {
        // Looked up with find, since operator[] would add an empty function for each unknown name
        // and so write to the map from several threads.
        const auto call = calls_.find(callName);
        RequireValid(call != calls_.end() && request.method == "POST", "There is no such call.");
        return {200, call->second(request, address).ToText(), "application/json"};
    } catch (const Refusal& refusal) {
        return Refuse(callName, refusal.code, refusal.what());
    } catch (const JsonError& error) {
        return Refuse(callName, InvalidRequest, error.what());
    } catch (...) {
        // Anything else may carry internal details, such as an SQL message from Database, so the
        // client gets a fixed text.
        ReportFailure(callName);
        return Refuse(callName, ServiceFault, "The backend could not do that.");
    }
}

template <class Call, class Function>
void Api::Offer(Function function) {
    calls_[NameOf<Call>()] = [this, function](const HttpRequest& request, const std::string& address) {
        // Identifying comes before parsing, so a caller without the right login is refused
        // whatever its body holds.
        Caller caller = Identify(request, Call::access);
        caller.address = address;
        const auto call = FromJson<Call>(Json::Parse(request.body, "request"));
        if constexpr (std::same_as<typename Call::Result, Done>) {
            function(call, caller);
            return ToJson(Done{});
        } else {
            return ToJson<typename Call::Result>(function(call, caller));
        }
    };
}

// The access level decides which proofs count. Anyone gives an empty Caller even when a bearer was
// sent; Player never compares with the server key; Server never looks up a token, so anything but
// the key ends in NotAuthorised. PlayerOrServer tries the key first and then the token. A server's
// Caller has no playerId.
Api::Caller Api::Identify(const HttpRequest& request, Access access) const {
    if (access == Access::Anyone) return {};
    const std::string bearer = BearerOf(request);
    if (access != Access::Player && SecretsEqual(bearer, serverKey_)) return {.isServer = true};
    const auto player = access == Access::Server ? std::nullopt : accounts_.HolderOf(bearer);
    if (!player) throw Refusal(NotAuthorised, "This call needs another login or key.");
    return {.playerId = *player};
}

void Api::Caller::RequireAccessTo(const std::string& account) const {
    if (!isServer && account != playerId) throw Refusal(NotAuthorised, "That is another account's data.");
}

void Api::OfferAccountCalls() {
    Offer<LoginWithDevice>([this](const auto& call, const Caller& caller) {
        // Checked before the login, so a request for another title cannot create an account.
        RequireValid(call.titleId == titleId_, "This backend serves another title.");
        return accounts_.LoginWithDevice(call, caller.address);
    });
    Offer<LoginWithEmail>([this](const auto& call, const Caller&) { return accounts_.LoginWithEmail(call); });
    Offer<GetAccountByDisplayName>([this](const auto& call, const Caller&) {
        return AccountInfo{accounts_.FindByDisplayName(call.displayName)};
    });
    Offer<UpdateDisplayName>([this](const auto& call, const Caller& caller) {
        accounts_.SetDisplayName(caller.playerId, call.displayName);
    });
    Offer<CheckNickname>(
        [this](const auto& call, const Caller&) { accounts_.RequireFitName(call.playerId, call.nickname); });
    Offer<CreateJoinTicket>([this](const auto&, const Caller& caller) {
        return JoinTicket{accounts_.CreateTicket(caller.playerId)};
    });
    Offer<RedeemJoinTicket>([this](const auto& call, const Caller&) {
        TicketHolder holder = accounts_.RedeemTicket(call.ticket);
        holder.profile = StoredProfile(holder.playerId).value_or("");
        return holder;
    });
}

void Api::OfferDataCalls() {
    Offer<GetUserData>([this](const auto& call, const Caller& caller) {
        caller.RequireAccessTo(call.playerId);
        Entries entries;
        for (const auto& row :
             database_.Run("SELECT key, value FROM player_data WHERE account = ?", {call.playerId})) {
            entries.data.push_back({row[0], row[1]});
        }
        return entries;
    });
    Offer<UpdateUserData>([this](const auto& call, const Caller& caller) {
        caller.RequireAccessTo(call.playerId);
        RequireValid(call.key == profileKey, "The only key of player data is UserProfile.");
        // The stored profile is read and written back in one transaction: awards that another call
        // stored in between would otherwise be overwritten with older ones. A throw from the
        // checks leaves the stored profile as it was.
        database_.Transaction([&] {
            const auto stored = StoredProfile(call.playerId);
            if (caller.isServer)
                return StoreProfile(call.playerId, stored_profile::KeepLargerAwards(call.value, stored));
            const Shared<ProfileData> sent = stored_profile::ReadPlayersOwn(call.value);
            accounts_.RequireFitIdentity(call.playerId, *sent, stored_profile::ReadGamesOwn(stored));
            StoreProfile(call.playerId, stored_profile::KeepAwards(call.value, stored));
        });
    });
    Offer<StoreAwards>([this](const auto& call, const Caller&) {
        database_.Transaction([&] {
            StoreProfile(call.playerId,
                         stored_profile::TakeAwards(StoredProfile(call.playerId), call.awards));
        });
    });
    Offer<GetTitleData>([this](const auto&, const Caller&) { return title_.All(); });
    Offer<ChangeTitleData>([this](const auto& call, const Caller&) { return title_.Change(call); });

    Offer<UpdateStatistic>([this](const auto& call, const Caller&) {
        // An update in place keeps the row's rowid, by which GetLeaderboard orders equal values:
        // whoever got a row first stays ahead. INSERT OR REPLACE would give a new rowid and move
        // the player behind its equals.
        database_.Run(
            "INSERT INTO statistics VALUES (?, ?, ?) ON CONFLICT DO UPDATE SET value = excluded.value",
            {call.playerId, call.key, call.value});
    });
    Offer<GetLeaderboard>([this](const auto& call, const Caller&) {
        const char* best =
            "SELECT display_name, id, value FROM statistics JOIN accounts ON id = account "
            "WHERE key = ? AND value > 0 ORDER BY value DESC, statistics.rowid LIMIT ?";
        Ranking ranking;
        // The count is held between 1 and 100, so 0 asks for one row and 500 for a hundred.
        // Positions are the size before each push, so the first is 0.
        for (const auto& row : database_.Run(best, {call.key, std::clamp(call.count, 1, 100)})) {
            ranking.ranks.push_back({row[0], row[1], int(ranking.ranks.size()), std::stoi(row[2])});
        }
        if (ranking.ranks.empty()) return ranking;
        const char* profile = "SELECT value FROM player_data WHERE account = ? AND key = ?";
        ranking.leaderProfile =
            database_.Value(profile, {ranking.ranks[0].playerId, profileKey}).value_or("");
        ranking.leaderIsStaff = accounts_.IsStaff(ranking.ranks[0].playerId);
        return ranking;
    });
}

std::optional<std::string> Api::StoredProfile(const std::string& playerId) const {
    return database_.Value("SELECT value FROM player_data WHERE account = ? AND key = ?",
                           {playerId, profileKey});
}

void Api::StoreProfile(const std::string& playerId, const std::string& profile) const {
    database_.Run("INSERT OR REPLACE INTO player_data VALUES (?, ?, ?)", {playerId, profileKey, profile});
}

void Api::OfferReportCalls() {
    Offer<ExecuteScript>([this](const auto& call, const Caller& caller) {
        RequireValid(call.name == "userLoggedIn", "There is no such script.");
        // Taken after the script's name is checked, so an unknown script costs nothing, but before
        // the parameters are read: a login with a name that is too long still counts.
        RequireAllowance(scripts_, caller.playerId);
        const auto name = FromJson<std::string>(call.parameters["_name"]);
        RequireShort(name);
        database_.Run("INSERT INTO logins (account, name, player_count) VALUES (?, ?, ?)",
                      {caller.playerId, name, call.parameters["_playerCount"].AsInt()});
    });
    Offer<WriteAnalyticsEvent>([this](const auto& call, const Caller& caller) {
        const auto keys = call.values.Keys();
        RequireValid(keys.size() <= 10, "An event has at most ten values.");
        // One event takes one use, whatever the number of its values.
        RequireAllowance(analytics_, caller.playerId);
        database_.Transaction([&] {
            for (const std::string& key : keys) {
                const std::string value = call.values[key].ToText();
                // The value is measured as JSON, quotes included: a plain text of 198 characters
                // makes 200 and passes, one of 199 is refused. A refusal here also undoes the rows
                // already written for earlier keys.
                for (const std::string& text : {call.name, key, value}) RequireShort(text);
                // json_extract turns the JSON back into an SQL value, so "abc" is stored without
                // its quotes and 5 as a number.
                database_.Run(
                    "INSERT INTO analytics (account, event, key, value) VALUES (?, ?, ?, json_extract(?, "
                    "'$'))",
                    {caller.playerId, call.name, key, value});
            }
        });
    });
}

}  // namespace qs
