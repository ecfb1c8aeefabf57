#pragma once

#include "engine/net/Network.h"
#include "engine/net/NetworkIdentity.h"
#include "engine/net/RemoteCall.h"
#include "engine/net/Synced.h"

namespace qs {

/// A component with synchronised fields (Synced.h) and messages (RemoteCall.h), on an object that has a
/// NetworkIdentity. The same class runs on the server and on every client.
class NetworkComponent : public Component {
public:
    NetworkIdentity& Identity() const { return identity_ ? *identity_ : object().Get<NetworkIdentity>(); }

    /// Its place among the object's networked components.
    std::uint8_t Index() const { return index_; }

    bool IsSpawned() const { return identity_ && identity_->Id() != 0; }
    bool IsServer() const { return identity_ && identity_->IsServer(); }
    bool IsClient() const { return identity_ && identity_->IsClient(); }
    bool IsLocalPlayer() const { return identity_ && identity_->IsLocalPlayer(); }
    bool HasAuthority() const { return identity_ && identity_->HasAuthority(); }

    /// On the server: the owner's connection, and with it the sender of every command.
    Connection* OwnerConnection() const { return identity_ ? identity_->Owner() : nullptr; }

    /// Every list, then every field, in declaration order.
    void WriteFullState(Writer& writer) const;
    void ReadFullState(Reader& reader);

    /// The mask of changed lists and their changes, then the mask of changed fields and their values.
    /// Writing forgets the changes, and tells whether there were any.
    bool WriteDelta(Writer& writer);
    void ReadDelta(Reader& reader);

protected:
    /// Before any client hears of the object.
    virtual void OnStartServer() {}
    virtual void OnStopServer() {}

    /// With its fields already filled; at a connection's start, once every object is there. An object of the
    /// scene starts again at each reconnection.
    virtual void OnStartClient() {}
    /// After OnStartClient of all the object's components.
    virtual void OnStartLocalPlayer() {}
    virtual void OnStopClient() {}

private:
    friend class NetworkClient;
    friend class NetworkIdentity;
    friend class NetworkServer;
    friend class RemoteCallBase;
    friend class SyncedBase;

    /// Runs the message that `reader` holds, whose object and component were read before.
    void ReceiveCall(Reader& reader);

    NetworkIdentity* identity_ = nullptr;
    std::uint8_t index_ = 0;
    bool changed_ = false;
    std::vector<SyncedBase*> lists_;
    std::vector<SyncedBase*> fields_;
    std::vector<RemoteCallBase*> calls_;
};

}  // namespace qs
