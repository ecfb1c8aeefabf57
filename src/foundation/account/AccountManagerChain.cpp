/*
 * Carries a login from the backend's user data to a chosen game server. GetUserData loads or
 * builds the profile, a nickname is checked and claimed if free, GetTitleData fetches settings and
 * the server list, and FindClosestServer pings, stores the address and calls onSuccess. The steps
 * run in callbacks, so onSuccess is handed along the chain and runs at its end. They share
 * backendID, profileData, newlyCreated and connectionSettings. Broken saves are repaired on the
 * way, while failed user data or an empty server list ends in FailLogin. On a dedicated server the
 * chain stops before the title data, without calling onSuccess.
 */
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/net/Network.h"
#include "engine/web/Web.h"
#include "foundation/account/AccountManager.h"
#include "foundation/account/BackendClient.h"
#include "foundation/account/ProfileStore.h"
#include "foundation/network/QSNetworkManager.h"

namespace qs {
namespace {

/// An empty record when the key is missing. Throws JsonError.
template <class T>
Shared<T> ReadTitleEntry(const calls::Entries& entries, const char* key, const char* logLine) {
    const std::string* text = entries.Find(key);
    if (!text) return Shared<T>::New();
    const auto record = FromJson<Shared<T>>(Json::Parse(*text, key));
    // Logged after the parse, so a text that throws is not reported as retrieved.
    Log::Info("{}{}", logLine, *text);
    return record;
}

/// A broken or old save may hold a place or a faction that the game does not know. Its visitor begins as a
/// new one would, rather than being refused by the server at every start.
void MendStoredProfile(ProfileData& profile) {
    const PosRot last = profile.transformPosRot;
    if (!IsSensiblePosition(last.position) || !std::isfinite(last.yRot)) {
        Log::Warning("The stored place {} is not on the campus, so the visitor begins where a newcomer does",
                     last.position.ToText());
        profile.transformPosRot = {};
    }
    if (int(profile.faction) >= factionCount) {
        Log::Warning("The stored faction {} is unknown, so the visitor is given one as a new profile is",
                     int(profile.faction));
        profile.faction = ProfileData::BlankChar()->faction;
    }
}

/// A save that an older or broken writer left must not lock its visitor out at every start. What of it reads
/// is kept; the rest begins as a new profile's.
Shared<ProfileData> ReadStoredProfile(const std::string& text, bool& mended) {
    try {
        return FromJson<Shared<ProfileData>>(Json::Parse(text));
    } catch (const JsonError&) {
        // The flag outlives this function: Adopt then treats the backend's copy as out of date, so
        // the repaired profile is uploaded.
        mended = true;
    }
    Shared<ProfileData> profile = ProfileData::BlankChar();
    std::vector<std::string> unread;
    Json json;
    try {
        json = Json::ParseSalvaging(text);
    } catch (const JsonError& error) {
        unread.emplace_back(error.what());
    }
    // Fills the blank profile in place. What cannot be read keeps its blank value and adds a line
    // to the list for the warning below.
    SalvageJson(json, profile, unread);
    try {
        // The result is dropped on purpose; this strict read only tests whether the place is
        // whole.
        FromJson<PosRot>(json["transformPosRot"]);
    } catch (const JsonError&) {
        profile->transformPosRot = {};  // Kept whole or not at all: a part of a place is somewhere else.
    }
    Log::Warning("The stored profile does not read whole, so what does not read begins as a new one's: {}",
                 JoinWith(unread, "; "));
    return profile;
}

}  // namespace

void AccountManager::GetUserData(Action onSuccess) {
    const auto received = [this, onSuccess, account = backendID.Get()](const calls::Entries& entries) {
        if (account != backendID.Get()) return;  // A later login has overtaken this one.
        // Must come first, because the lines below write into the profile that it sets.
        LoadProfile(entries.Find(ProfileStore::key));
        // Set again at each login, since the load has just replaced the profile and its faction.
        if (staffUser) profileData->faction = Faction::general;
        lastLoginStreakResult = profileData->loginStreakData->Login();
        // With a nickname, the name check decides whether this visitor counts as new. Without one
        // there is nothing to check, so the visitor is new.
        if (profileData->HasNickname()) return ClaimNickname(onSuccess);
        newlyCreated = true;
        GetTitleData(onSuccess);
    };
    const auto failed = [this](const calls::Error& error) {
        Log::Warning("Got error retrieving user data: {}", error.report);
        FailLogin();
    };
    Service<BackendClient>().Send(calls::GetUserData{backendID}, {*this, received}, {*this, failed});
}

void AccountManager::LoadProfile(const std::string* storedText) {
    bool mended = false;
    const Shared<ProfileData> profile =
        storedText ? ReadStoredProfile(*storedText, mended) : ProfileData::BlankChar();
    if (storedText) {
        Log::Info("UserProfile: {}", ToJson(PublicView(profile)).ToText());
    } else {
        Log::Info("No UserProfile");
    }
    // Adopt may hand back an earlier copy of this account instead of the loaded one, if that copy
    // holds changes not yet stored. A dedicated server keeps the profile out of the store, so
    // nothing done to it here is written back.
    profileData = QSNetworkManager::dedicatedServer
                      ? profile
                      : Service<ProfileStore>().Adopt(backendID, profile, mended);
    // After the store has seen it, so that the mended one is written back.
    MendStoredProfile(*profileData.Get());
}

// Makes the saved nickname the account's display name where possible, and goes on to the title
// data whatever the outcome. A free name is claimed, and newlyCreated becomes true only if the
// claim fails. A name held by another account sets it to true. The account's own name, or a check
// that failed, sets it to false, so an outage does not turn a known visitor into a newcomer.
void AccountManager::ClaimNickname(Action onSuccess) {
    const std::string nickname = profileData->nickname;
    const auto claimed = [this, onSuccess](bool success, const std::string&) {
        newlyCreated = !success;
        GetTitleData(onSuccess);
    };
    const auto checked = [=, this](int result) {
        if (result == nameIsFree) return SetDisplayName(nickname, {*this, claimed});
        // Whatever an earlier account on this device left in the flag does not hold for this one.
        newlyCreated = result == nameIsTaken;
        GetTitleData(onSuccess);
    };
    CheckValidDisplayName(nickname, {*this, checked});
}

// Looks for the account that holds the name, so here an error can be the good answer:
// AccountNotFound means the name is free. Any other error says nothing about the name and gives
// nameIsUnknown.
void AccountManager::CheckValidDisplayName(const std::string& name, Callback<int> onResult) {
    const auto found = [name, onResult](const calls::AccountInfo& account) {
        const bool own = account.playerId == backendID.Get();
        Log::Info("{}{}]", own ? "Display Name Same [" : "Display Name Already Taken [", name);
        onResult(own ? nameIsOwn : nameIsTaken);
    };
    const auto failed = [name, onResult](const calls::Error& error) {
        const bool free = error.code == calls::AccountNotFound;
        Log::Info("{}", free ? "Display Name Available [" + name + "]" : error.message);
        onResult(free ? nameIsFree : nameIsUnknown);
    };
    Service<BackendClient>().Send(calls::GetAccountByDisplayName{name}, {*this, found}, {*this, failed});
}

void AccountManager::SetDisplayName(const std::string& name, Callback<bool, const std::string&> onResult) {
    const auto updated = [name, onResult] {
        Log::Info("Display name updated [{}]", name);
        onResult(true, "Display Updated");
    };
    const auto failed = [onResult](const calls::Error& error) {
        Log::Info("{}", error.message);
        onResult(false, error.message);
    };
    Service<BackendClient>().Send(calls::UpdateDisplayName{name}, {*this, updated}, {*this, failed});
}

void AccountManager::GetTitleData(Action onSuccess) {
    if (QSNetworkManager::dedicatedServer) return;  // TitleDataSync reads them there.

    // Not fatal: a server is still chosen from the list that connectionSettings already holds.
    // Only if that is empty does the login fail.
    const auto failed = [this, onSuccess](const calls::Error& error) {
        Log::Warning("Got error retrieving title settings: {}", error.report);
        ConfirmNearestServer(onSuccess);
    };
    // Both entries are read before the server list is replaced, so a broken ConnectionData leaves
    // the old list in use, though _titleSettings may already be new. A missing ConnectionData is
    // no error: it reads as an empty record, empties the list and so fails the login in
    // FindClosestServer.
    const auto received = [=, this](const calls::Entries& entries) {
        try {
            _titleSettings =
                ReadTitleEntry<TitleSettings>(entries, "TitleSettings", "TitleSettings retrieved: ");
            connectionData =
                ReadTitleEntry<ConnectionData>(entries, "ConnectionData", "ConnectionData retrieved: ");
        } catch (const JsonError& error) {
            return failed({.report = error.what()});
        }
        connectionSettings->serverAddresses = connectionData->serverAddresses;
        ConfirmNearestServer(onSuccess);
        OnTitleSettingsUpdated.Raise();
    };
    Service<BackendClient>().Send(calls::GetTitleData{}, {*this, received}, {*this, failed});
}

void AccountManager::ConfirmNearestServer(Action onSuccess) { Run(FindClosestServer(std::move(onSuccess))); }

Routine AccountManager::FindClosestServer(Action onSuccess) {
    // A copy, because the list can be replaced while this routine waits for a ping.
    const auto servers = connectionSettings->serverAddresses;
    if (servers.empty()) {
        Log::Error("The title data lists no server.");
        FailLogin();
        co_return;
    }
    // The cast turns -1 into the largest size_t, so one comparison rejects negative and too large
    // indexes alike. With three servers, 0 to 2 are fixed choices, while -1 and 3 fall back to
    // pinging.
    const auto fixedIndex = std::size_t(connectionSettings->serverIndexOverride);
    const bool isFixed = fixedIndex < servers.size();
    // The first entry is the fallback: it stays chosen when no server answers, or when
    // localHostOverride skips the pings.
    Shared<ServerAddressTransport> chosen = servers[isFixed ? fixedIndex : 0];

    int lowestTime = 9999;
    for (const Shared<ServerAddressTransport>& server : servers) {
        if (isFixed || connectionSettings->localHostOverride) break;
        Log::Info("Pinging: {})", server->address);
        // One server at a time, so the waits add up. The port is cut off, as only the host is
        // pinged.
        const PingTime time = co_await Ping(SplitAddress(server->address, 0).first);
        if (!time) {
            Log::Info("Ping timedout to {}", server->address);
            continue;
        }
        Log::Info("Ping Complete: {0} ({1})", server->address, *time);
        // Compared before lowestTime is lowered. Pings of 80, 30 and 45 choose the second server
        // and leave lowestTime at 30. On a tie the earlier entry stays.
        if (*time < lowestTime) chosen = server;
        lowestTime = std::min(lowestTime, *time);
    }

    // The address and the transport must be settled before onSuccess, which may go on to connect.
    connectionSettings->serverAddress = chosen->address;
    if (chosen->transportIndex == ServerAddressTransport::tcp && !connectionSettings->localHostOverride) {
        QSNetworkManager::singleton->SwitchToTCP();
    }
    if (onSuccess) onSuccess();
}

}  // namespace qs
