// What the server does for each player, and the messages about identity, versions, time and rankings.
#include "engine/core/Application.h"
#include "engine/core/Scene.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/net/Connection.h"
#include "engine/net/Network.h"
#include "foundation/account/AccountManager.h"
#include "foundation/network/QSNetworkManager.h"
#include "foundation/profile/UserProfile.h"
#include "foundation/services/RemoteConfigData.h"
#include "foundation/services/UIVersionOutOfDate.h"
#include "npc/behaviour/NPCDialogueChain.h"
#include "npc/registry/NPCManager.h"
#include "player/avatar/Player.h"
#include "world/ambience/DayNightCycle.h"
#include "world/events/EventManager.h"

namespace qs {

// Answers the requests that a player's client sends to the server, and handles the replies on the
// clients. A HandleCmd method does the server's part and usually replies through an Rpc or Target
// call, whose own Handle method then applies the result or raises an event. Claims of identity and
// changes to title settings or data are checked against the account on the owner's connection, not
// against what the message says. ActiveXP and GetLeaderboards instead start routines on the
// server, which read the settings and boards that AccountManager holds.
void Player::HandleCmdHeartBeat() {}  // The traffic itself keeps the connection in use.

// Respawning sends this once the avatar is placed, so that its full size is set on the clients as
// well.
void Player::HandleCmdMakeVisible() { RpcMakeVisible(); }

void Player::HandleRpcMakeVisible() { object().SetLocalScale(Vector3::one); }

// Identity

void Player::HandleCmdSetBackendID(const MaybeText& id, bool userChanged) {
    // The id in the message is only a claim; the connection's account decides, and a mismatch
    // changes nothing.
    if (id != OwnerConnection()->Account().id) {
        Log::Warning("[{}] claimed an account that it has not proved.", backendID->c_str());
        return;
    }
    backendID = id;
    RpcSetBackendID(id, userChanged);
}

void Player::HandleRpcSetBackendID(const MaybeText& id, bool userChanged) {
    if (IsLocalPlayer()) return;
    backendID = id;
    // A changed user is announced as one player leaving and another arriving. backendID already
    // holds the new id during both events.
    if (userChanged) OnPlayerDisconnected.Raise(*this);
    OnPlayerConnected.Raise(*this);
}

// Needs an owner connection, so it belongs in command handlers on the server. The request text is
// used only in the log line of a refusal.
bool Player::IsProvedStaff(const char* request) const {
    const bool staff = OwnerConnection()->Account().staff;
    if (!staff) Log::Warning("[{}] is not staff, and was refused {}.", backendID->c_str(), request);
    return staff;
}

void Player::HandleCmdStaffLogin(const MaybeText& email) {
    if (!IsProvedStaff("a staff login")) return;
    // Being staff is not enough: the address must also be the account's own, though case is
    // ignored. Otherwise one member of staff could take over the NPC of another.
    if (ToLower(email) != ToLower(OwnerConnection()->Account().email)) {
        Log::Warning("[{}] claimed an e-mail address that is not its own.", backendID->c_str());
        return;
    }
    const SceneObject* npc = NPCManager::Instance->FindNPCByEmailAddress(email);
    if (!npc) return Log::Info("Staff login. No matching NPC found for [{}]", email.c_str());
    Log::Info("Staff login for [{}]", email.c_str());
    npc->Get<NPCDialogueChain>().GhostMode(*this);
}

void Player::HandleCmdStaffLogout() { OnStaffUserEnded.Raise(); }

void Player::HandleCmdRefreshTitleDataSettings(const Shared<TitleSettings>& settings) {
    if (!IsProvedStaff("a change of the title settings")) return;
    // The server takes the settings itself before passing them on, since ActiveXPStream reads its
    // rules from the server's copy.
    AccountManager::Instance()->RefreshTitleSettings(settings);
    RpcRefreshTitleDataSettings(settings);
}

void Player::HandleRpcRefreshTitleDataSettings(const Shared<TitleSettings>& settings) {
    AccountManager::Instance()->RefreshTitleSettings(settings);
}

void Player::HandleCmdRefreshTitleDataData(const Shared<TitleData>& data) {
    if (!IsProvedStaff("a change of the title data")) return;
    AccountManager::Instance()->RefreshTitleData(data);
    RpcRefreshTitleDataData(data);
}

void Player::HandleRpcRefreshTitleDataData(const Shared<TitleData>& data) {
    AccountManager::Instance()->RefreshTitleData(data);
}

// Version

Routine Player::CheckVersion(std::string serverVersion) {
    co_await NextFrame();
    TargetCheckVersion(serverVersion);
}

void Player::HandleTargetCheckVersion(const MaybeText& serverVersion) {
    const std::string& ownVersion = Application::version;
    Log::Info("Server: [{}] | Client: [{}]", serverVersion.c_str(), ownVersion);
    // Only the first three characters count: 1.4.2 and 1.4.9 may play together, while 1.4.2 and
    // 1.5.0 may not. On a mismatch the client shows the notice and then stops itself.
    if (serverVersion.substr(0, 3) == ownVersion.substr(0, 3)) return;
    UIVersionOutOfDate::Instance()->ShowOutOfDate();
    QSNetworkManager::singleton->OutOfDate();
    QSNetworkManager::singleton->StopClient();
}

// Time and events

void Player::HandleCmdGetDayNightTime() {
    TargetSetDayNightTime(DayNightCycle::instance->GetDayNightNormalizedTime());
}

void Player::HandleTargetSetDayNightTime(float normalizedTime) {
    DayNightCycle::instance->SetDayNightNormalizedTime(normalizedTime);
}

void Player::HandleCmdGetStreamTime() {
    // Without the remote config no reply is sent, and the client raises no OnStreamTimeChanged.
    if (RemoteConfigData::instance) TargetGetStreamTime(RemoteConfigData::instance->GetStreamTime());
}

void Player::HandleTargetGetStreamTime(float seconds) { OnStreamTimeChanged.Raise(seconds); }

void Player::HandleCmdCheckEventsState() {
    bool started = false;
    BoolTime stream;
    // Fills in both variables, which are then logged and sent.
    EventManager::Instance->ServerEventManagerStateCheck(started, stream);
    Log::Info("[{}] CheckEventsState | _eventStarted: {} | _eventLiveStreamStarted {}, {}", Nickname(),
              started, stream.enabled, stream.time);
    TargetCheckEventsState(started, stream);
}

void Player::HandleTargetCheckEventsState(bool eventStarted, const BoolTime& liveStream) {
    Log::Info("[{}] TargetCheckEventsState | _eventStarted: {} | _eventLiveStreamStarted {}, {}", Nickname(),
              eventStarted, liveStream.enabled, liveStream.time);
    EventManager::Instance->ClientEventManagerStateCheck(eventStarted, liveStream);
}

// XP and rankings

void Player::ActiveXP() {
    if (RequireServer()) Run(ActiveXPStream());
}

// Gives XP for each minute of activity, not of presence. Standing still counts as active until the
// grace runs out, and then the timer pauses with its remainder kept. With a grace of 10 s, a
// player who stops with 30 s left on the timer pauses at about 20 s. The loop has no exit of its
// own.
Routine Player::ActiveXPStream() {
    constexpr float minute = 60;
    // Looked up anew at each use, because RefreshTitleSettings can change the settings while this
    // loop runs.
    const auto rules = []() -> const XPSettings& { return AccountManager::titleSettings()->xpSettings; };
    Vector3 last = object().Position();
    float grace = rules().xpMoveGrace;
    for (float timer = minute;; co_await NextFrame()) {
        // The distance is squared, so the limit is 0.1 m.
        const bool moved = SqrDistance(last, object().Position()) > 0.01F;
        if (moved) {
            grace = rules().xpMoveGrace;
        } else if (grace > 0) {
            grace -= Time::Delta();
        }
        // This skips the update of last, so small steps during a pause add up until they pass the
        // limit.
        if (!moved && grace <= 0) continue;

        last = object().Position();
        timer -= Time::Delta();
        if (timer > 0) continue;
        // Adding a minute rather than resetting to one carries the overshoot: -0.02 becomes 59.98.
        timer += minute;
        userProfile->ServerAddXP(rules().xpPerMin, userProfile->data->faction);
    }
}

void Player::GetLeaderboards() {
    if (RequireServer()) Run(GetLeaderboardsDelayed());
}

Routine Player::GetLeaderboardsDelayed() {
    co_await Seconds(1);
    const AccountManager& accounts = *AccountManager::Instance();
    for (const char* key : {xpStatistic, balloonsStatistic}) {
        const auto board = accounts.leaderboards.find(key);
        // A missing board ends the whole routine. Without the balloons board, the XP board has
        // already gone out, but the faction board is not sent.
        if (board == accounts.leaderboards.end())
            co_return Log::Error("There is no leaderboard named {}.", key);
        LeaderboardUpdated(key, board->second);
    }
    FactionXPLeaderboardUpdated(accounts.titleData->factionXPLeaderboard);
}

void Player::LeaderboardUpdated(const std::string& key, const Shared<Leaderboard>& board) {
    if (RequireServer()) TargetLeaderboardUpdated(key, board);
}

void Player::FactionXPLeaderboardUpdated(const Shared<FactionXPLeaderboard>& board) {
    if (RequireServer()) TargetFactionLeaderboardUpdated(board);
}

void Player::HandleTargetLeaderboardUpdated(const MaybeText& key, const Shared<Leaderboard>& board) {
    OnLeaderboardUpdated.Raise(key, board);
}

void Player::HandleTargetFactionLeaderboardUpdated(const Shared<FactionXPLeaderboard>& board) {
    OnFactionXPLeaderboardUpdated.Raise(board);
}

}  // namespace qs
