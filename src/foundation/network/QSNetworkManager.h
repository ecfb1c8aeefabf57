#pragma once

#include <optional>
#include <set>

#include "engine/net/NetworkManager.h"
#include "engine/net/NetworkServer.h"
#include "foundation/account/ConnectionData.h"
#include "foundation/network/Messages.h"

namespace qs {

/// Starts the run. A client reads its switches, logs in while the intro counts down, connects and asks to be
/// let in. A dedicated server listens, and admits clients through a queue.
class QSNetworkManager : public NetworkManager {
public:
    static constexpr const char* playerTemplate = "Player";

    /// Set when the manager starts.
    static inline PeerLocal<Ref<QSNetworkManager>> singleton;

    /// Set by the server's program before its scene is built.
    static inline PeerLocal<bool> dedicatedServer;

    static inline PeerLocal<bool> kioskMode;
    static inline PeerLocal<bool> serverReady;  ///< Every NPC is there; nobody is let in before.
    static inline PeerLocal<int> connectedPlayers;

    static inline StaticEvent<> OnClientFailedToConnect;
    static inline StaticEvent<> OnClientAttemptingToConnect;
    static inline StaticEvent<const QueueUpdate&> OnQueueUpdated;

    float loadingTime = 10;  ///< Seconds of intro before the client connects.
    Shared<ConnectionSettings> connectionSettings;

    void SwitchToTCP();
    void RetryConnection();

    /// The server is of another version, so connecting again would not help.
    void OutOfDate() { outOfDate = true; }

    /// The login chain has come to a dead end; the player is told as of a failed connection.
    void LoginFailed();

    /// What the overlay says once the client has left on purpose, rather than blame the connection.
    struct LeaveNotice {
        std::string title;
        std::string text;
        std::string icon;  ///< Its name in the icon font, beside the title.
    };

    /// Ends the connection on purpose.
    void Leave(LeaveNotice notice);

    /// Empty when the connection failed or was refused.
    const std::optional<LeaveNotice>& LeftBecause() const { return leftBecause; }

private:
    struct Waiting {
        LinkId id;
        Ref<Connection> connection;
        double lastMessageTime;  ///< Kept here too, since a closed connection keeps its place for a while.
    };

    void OnCreate() override;
    void OnStart() override;
    void ReadSwitches();

    // Client
    Routine IntroCount();
    Routine StartingClient();
    void FetchTicket(Callback<std::optional<std::string>> answer);
    void OnClientConnect() override;
    void OnClientDisconnect() override;
    Routine WaitThenSpawn();
    void OnJoinMessage();
    void OnQueueUpdate(const QueueUpdate& update) { OnQueueUpdated.Raise(update); }

    // Server
    void BeginServing();
    void OnStartServer() override;
    void RedeemTicket(const std::string& ticket, NetworkServer::Verdict verdict);
    void OnCreateClient(Connection& connection, const SpawnMessage& message);
    Routine WaitForServerReady(Ref<Connection> connection);
    Routine ProcessConnectionQueue();
    void AdvanceQueue();

    bool connectedSuccessfully = false;
    bool introDone = false;
    bool outOfDate = false;
    std::optional<LeaveNotice> leftBecause;
    RoutineHandle spawnRequest;

    std::vector<Waiting> connectionQueue;
    std::set<LinkId> queued;   ///< The same connections, for a quick look-up.
    std::set<LinkId> pending;  ///< Those that have asked to be let in and have had no answer.
};

}  // namespace qs
