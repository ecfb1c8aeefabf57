#pragma once

#include <map>

#include "engine/net/Connection.h"
#include "engine/net/NetworkIdentity.h"
#include "engine/net/Snapshots.h"

namespace qs {

/// The server side: connections, their proof of identity, and the spawned objects.
/// `Service<NetworkServer>()`.
class NetworkServer : public System {
public:
    /// Nothing refuses the connection.
    using Verdict = Callback<std::optional<ProvedAccount>>;

    /// Checks a client's credential, now or later. Until it has answered, nothing else from that client is
    /// handled. Without one, every client is let in unnamed.
    Callback<const std::string&, Verdict> authenticator;

    /// Listens, then spawns the scene's networked objects. Throws StartupError when it cannot listen.
    void Start(TransportKind kind, const std::string& address, int port);
    void Stop();
    bool IsActive() const { return transport_ != nullptr; }
    int Port() const { return port_; }

    /// Only authenticated connections reach a handler: `Handle<SpawnMessage>({*this, &Type::Method})`.
    template <Record Message>
    void Handle(Callback<Connection&, const Message&> handler) {
        handlers_.Set<Message>(std::move(handler));
    }

    /// Starts an object made by Network::Create here, then shows it to every ready client. An object whose
    /// state cannot be sent is destroyed, and the WireError goes on to the caller.
    void Spawn(SceneObject& object);

    /// The same, as the connection's player object, which is destroyed when the connection closes.
    void AddPlayer(Connection& connection, SceneObject& object);

    std::vector<Connection*> Connections() const;

    /// The connections that have a player object.
    int PlayerCount() const;

    /// How many clients have become ready so far.
    long ArrivalCount() const { return arrivalCount_; }

    /// For repeating what everyone was told when ArrivalCount was `told`: the calls that `send` makes reach
    /// only the clients that have become ready since.
    void SendToLatecomers(long told, const Action& send);

    // For the rest of the layer.

    /// To every ready client; the bytes are made once.
    void Broadcast(std::string_view framed);
    void SendAbout(const NetworkIdentity& identity, std::string_view framed, bool ownerOnly);
    void NoteChanged(NetworkComponent& component);

private:
    void Receive() override;
    void Send() override;
    void Shutdown() override { Stop(); }

    void Open(LinkId link);
    void ReadPacket(Connection& connection, std::string_view packet);
    void HandleMessage(Connection& connection, std::string_view framed);
    void HandleCall(Connection& connection, Reader& reader);
    void CheckProof(Connection& connection, const std::string& credential);
    void ApplyVerdict(Connection& connection, const std::optional<ProvedAccount>& account);
    void Watch(Connection& connection);
    void DropClosing();
    void Drop(LinkId link);

    void MakeReady(Connection& connection);
    static std::string Describe(const NetworkIdentity& identity, bool forOwner);
    void SendChanges();

    std::unique_ptr<Transport> transport_;
    int port_ = 0;
    std::map<LinkId, std::unique_ptr<Connection>> connections_;
    std::vector<Connection*> audience_;  ///< The ready ones, in the order of their arrival.
    long arrivalCount_ = 0;
    long alreadyTold_ = 0;  ///< A broadcast passes over the arrivals up to this one.
    MessageHandlers<Connection&> handlers_;
    NetworkId lastId_ = 0;
    std::vector<Ref<NetworkComponent>> changed_;
    SnapshotSender snapshots_;

    /// Calls made from OnStartServer, which must follow their object's Spawn message.
    std::map<NetworkId, std::vector<std::pair<std::string, bool>>> early_;
};

}  // namespace qs
