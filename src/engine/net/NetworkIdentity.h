#pragma once

#include "engine/core/Component.h"
#include "engine/net/Protocol.h"

namespace qs {

class Connection;

/// Makes its object one that the server shares with its clients. Add it before the object's
/// NetworkComponents, which both sides must add in the same order.
///
/// An object that is part of the scene is spawned when the server starts and is matched on clients by its
/// path of names, which must be unique. Any other comes from a registered template. Destroying the object
/// on the server removes it everywhere.
class NetworkIdentity : public Component {
public:
    std::string templateName;  ///< Set by Network::Create; empty for an object of the scene.

    NetworkId Id() const { return id_; }
    bool IsServer() const { return side_ == Side::Server; }
    bool IsClient() const { return side_ == Side::Client; }

    /// On a client: this is its own player object.
    bool IsLocalPlayer() const { return localPlayer_; }

    /// On a client: it owns this object, and may send its commands.
    bool HasAuthority() const { return authority_; }

    /// On the server: the connection that owns this object, if any.
    Connection* Owner() const { return owner_; }

    /// On the server. False, changing nothing, when another connection owns it.
    bool AssignAuthority(Connection& connection);

    /// On the server. A player object always stays with its connection.
    void RemoveAuthority();

    NetworkComponent* ComponentAt(std::uint8_t index) const;

private:
    friend class NetworkClient;
    friend class NetworkComponent;
    friend class NetworkServer;

    enum class Side { None, Server, Client };

    void OnDestroy() override;

    std::string ScenePath() const;
    void Attach(NetworkId id, Side side);
    void CallEach(const char* name, void (NetworkComponent::*hook)());
    void Start();
    void Stop();

    void WriteFullState(Writer& writer) const;
    void ReadFullState(Reader& reader);

    NetworkId id_ = 0;
    Side side_ = Side::None;
    bool started_ = false;
    bool localPlayer_ = false;
    bool authority_ = false;
    bool hiddenByServer_ = false;
    Ref<Connection> owner_;
    std::vector<Ref<NetworkComponent>> components_;  ///< Fixed at the first spawn, so indices stay put.
};

}  // namespace qs
