#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "foundation/account/AccountManager.h"
#include "foundation/account/BackendClient.h"
#include "foundation/account/TitleDataSync.h"
#include "foundation/network/PlayerManager.h"
#include "foundation/network/QSNetworkManager.h"
#include "foundation/profile/AwardLedger.h"
#include "foundation/profile/UserProfile.h"
#include "player/avatar/Player.h"

namespace qs {
namespace {

constexpr float queueInterval = 0.5F;
constexpr double longestQueueSilence = 7;

bool IsFull() { return QSNetworkManager::connectedPlayers >= AccountManager::titleSettings()->queueLimit; }

/// Where a visitor who joins is set down: a metre above where its account last stood, as the backend had it
/// when the account proved itself, or else at the start. The place in the client's request is its own copy of
/// the same and is not taken: a request beside whatever a client wants to reach would carry its avatar there,
/// past every bound on how far it moves.
Pose Arrival(const std::string& account) {
    const Shared<ProfileData> stored = UserProfile::Ledger().Stored(account);
    const PosRot last = stored ? stored->transformPosRot : PosRot{};
    // A place that the game does not know sends the visitor to the start, as its client does.
    if (IsSensiblePosition(last.position) && std::isfinite(last.yRot) && last.position != Vector3::zero)
        return {last.position + Vector3::up, Quaternion::Euler({0, last.yRot, 0})};
    const PlayerManager* players = PlayerManager::Instance.Get();
    if (!players || !players->startSpawnOverride) return {Vector3::up, {}};
    const SceneObject& start = players->startSpawnOverride->object();
    return {start.Position() + Vector3::up * SpawnOverride::dropHeight, start.Rotation()};
}

}  // namespace

void QSNetworkManager::BeginServing() {
    Service<NetworkServer>().authenticator = {*this, &QSNetworkManager::RedeemTicket};
    try {
        StartServer();
    } catch (const StartupError& error) {
        Log::Error("{}", error.what());
        Application::Quit(1);
    }
}

void QSNetworkManager::OnStartServer() {
    Log::Info("--------------------");
    Log::Info("---------- SERVER STARTED [{0}] ----------", Service<NetworkServer>().Port());
    Log::Info("--------------------");
    Service<NetworkServer>().Handle<SpawnMessage>({*this, &QSNetworkManager::OnCreateClient});
    Run(ProcessConnectionQueue());
}

void QSNetworkManager::RedeemTicket(const std::string& ticket, NetworkServer::Verdict verdict) {
    const auto redeemed = [verdict](const calls::TicketHolder& holder) {
        // Before the verdict, so that the account's first message finds what it has been paid.
        UserProfile::Ledger().Begin(holder.playerId, holder.profile);
        verdict(ProvedAccount{holder.playerId, holder.email, !holder.email.empty()});
    };
    const auto refused = [verdict](const calls::Error& error) {
        Log::Warning("A ticket was not redeemed: {}", error.report);
        verdict(std::nullopt);
    };
    Service<BackendClient>().Send(calls::RedeemJoinTicket{ticket}, {*this, redeemed}, {*this, refused});
}

void QSNetworkManager::OnCreateClient(Connection& connection, const SpawnMessage& message) {
    if (message.backendID != connection.Account().id)
        return connection.Close("it asked to play as another account");
    if (!IsSensiblePosition(message.position) || !message.localEulerAngles.IsFinite()) {
        return connection.Close("it asked for a place that does not exist");
    }
    if (connection.PlayerObject() || !pending.insert(connection.Id()).second) return;
    Run(WaitForServerReady(connection));
}

Routine QSNetworkManager::WaitForServerReady(Ref<Connection> connection) {
    const LinkId id = connection->Id();
    // The queue's limit and the XP rules come with the title settings.
    const Ref<TitleDataSync> title = AccountManager::Instance()->object().Get<TitleDataSync>();
    co_await Until([=] { return !connection || (serverReady && title->HasSettled()); });
    if (connection && IsFull()) {
        connectionQueue.push_back({id, connection, connection->LastMessageTime()});
        queued.insert(id);
    }
    co_await Until([this, id] { return !queued.contains(id); });
    pending.erase(id);
    if (!connection) co_return;

    connection->Send(JoinMessage{});
    SceneObject& avatar = Network::Create(playerTemplate, Arrival(connection->Account().id));
    avatar.SetLocalScale(Vector3::zero);  // Until its owner has placed it.
    avatar.Get<Player>().backendID = connection->Account().id;
    Service<NetworkServer>().AddPlayer(*connection, avatar);
}

Routine QSNetworkManager::ProcessConnectionQueue() {
    for (;;) {
        co_await Seconds(queueInterval);
        AdvanceQueue();
    }
}

void QSNetworkManager::AdvanceQueue() {
    const auto tell = [this](const Waiting& waiting, int place) {
        if (waiting.connection && waiting.connection->IsReady())
            waiting.connection->Send(QueueUpdate{place, int(connectionQueue.size())});
    };
    for (Waiting& waiting : connectionQueue) {
        if (waiting.connection) waiting.lastMessageTime = waiting.connection->LastMessageTime();
        if (Time::Now() - waiting.lastMessageTime > longestQueueSilence) queued.erase(waiting.id);
    }
    std::erase_if(connectionQueue, [this](const Waiting& waiting) { return !queued.contains(waiting.id); });

    if (!connectionQueue.empty() && !IsFull()) {
        Log::Info("Players Connected ({0}) | Players Queued ({1})", connectedPlayers.Get(),
                  connectionQueue.size());
        tell(connectionQueue.front(), 0);
        queued.erase(connectionQueue.front().id);
        connectionQueue.erase(connectionQueue.begin());
    }
    int place = 0;
    for (const Waiting& waiting : connectionQueue) tell(waiting, ++place);
}

}  // namespace qs
