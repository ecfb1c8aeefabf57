#pragma once

#include "engine/net/NetworkIdentity.h"

namespace qs {

/// The client side: one connection, and the copies of the server's objects. `Service<NetworkClient>()`.
class NetworkClient : public System {
public:
    /// The server has accepted this client's proof.
    Event<> OnConnected;

    /// The connection has closed or could not be made; its objects are already gone. A listener may connect.
    Event<> OnDisconnected;

    /// Fetches a credential for the server's authenticator, now or later; nothing ends the connection.
    /// Without one, the credential is empty.
    Callback<Callback<std::optional<std::string>>> credentials;

    void Connect(TransportKind kind, const std::string& host, int port);

    /// Sends what is waiting, closes, and raises OnDisconnected.
    void Disconnect();

    /// The same without the event.
    void Close();

    bool IsActive() const { return transport_ != nullptr; }
    bool IsConnected() const { return accepted_; }

    /// Asks for the server's objects.
    void Ready() { SendFramed(Framed(Op::Ready)); }

    /// Proves the account, as it does once a link opens. Whatever is sent after this call is held back until
    /// the proof has gone. A link proves one account: the server closes one that proves a second time.
    void Reauthenticate();

    /// `Handle<QueueUpdate>({*this, &Type::Method})`.
    template <Record Message>
    void Handle(Callback<const Message&> handler) {
        handlers_.Set<Message>(std::move(handler));
    }

    template <Record Message>
    void SendMessage(const Message& message) {
        SendFramed(FramedTyped(message));
    }
    void SendFramed(std::string_view framed, Channel channel = Channel::Reliable);

    /// A running average, in seconds.
    double RoundTripTime() const { return roundTrip_; }

private:
    void Receive() override;
    void Send() override;
    void Shutdown() override { Close(); }

    void Flush();
    void Fail();
    void ReadPacket(std::string_view packet);
    void HandleMessage(Op op, Reader& reader);
    void SendProof(std::optional<std::string> credential);

    void SpawnCopy(Reader& reader);
    NetworkIdentity* SceneObjectAt(const std::string& path);
    void StartWorld();
    void RemoveCopy(NetworkIdentity& identity);

    std::unique_ptr<Transport> transport_;
    Lifetime attempt_;
    std::optional<LinkId> link_;
    bool accepted_ = false;
    bool worldSent_ = false;
    bool failed_ = false;
    Outbox outbox_;
    std::optional<std::vector<std::string>> heldBack_;
    Lifetime proof_;
    MessageHandlers<> handlers_;
    std::map<std::string, Ref<NetworkIdentity>> sceneObjects_;

    double startedAt_ = 0;
    double lastHeard_ = 0;
    double nextPing_ = 0;
    double roundTrip_ = 0;
};

}  // namespace qs
