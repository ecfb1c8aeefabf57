#include "engine/net/NetworkComponent.h"
#include "engine/net/NetworkServer.h"

namespace qs {

void NetworkServer::Spawn(SceneObject& object) {
    auto& identity = object.Get<NetworkIdentity>();
    if (!IsActive() || identity.Id() != 0) return;
    const NetworkId id = ++lastId_;
    identity.Attach(id, NetworkIdentity::Side::Server);
    early_[id] = {};
    identity.Start();
    const auto early = early_.extract(id);
    if (identity.Id() == 0) return;  // It destroyed itself.

    std::string forOthers;
    std::string forOwner;
    try {
        // The full state holds whatever has been set so far.
        Writer ignored;
        for (NetworkComponent* component : identity.components_) {
            if (component) component->WriteDelta(ignored);
        }
        forOthers = Describe(identity, false);
        if (identity.Owner()) forOwner = Describe(identity, true);
    } catch (const std::exception&) {
        object.DestroyNow();  // No peer could ever have it, so the server must not keep it either.
        throw;
    }
    for (const auto& [link, connection] : connections_) {
        if (connection->ready_)
            connection->SendFramed(identity.Owner() == connection.get() ? forOwner : forOthers);
    }
    for (const auto& [framed, ownerOnly] : early.mapped()) SendAbout(identity, framed, ownerOnly);
}

void NetworkServer::AddPlayer(Connection& connection, SceneObject& object) {
    MakeReady(connection);
    auto& identity = object.Get<NetworkIdentity>();
    identity.owner_ = connection;
    connection.player_ = identity;
    Spawn(object);
}

void NetworkServer::MakeReady(Connection& connection) {
    if (std::exchange(connection.ready_, true)) return;
    connection.arrival_ = ++arrivalCount_;
    audience_.push_back(&connection);
    for (const auto& [id, spawned] : Network::Spawned()) {
        const NetworkIdentity& identity = *spawned;
        Guarded("Describing an object", nullptr, [&] { connection.SendFramed(Describe(identity, false)); });
    }
    connection.SendFramed(Framed(Op::WorldSent));
}

std::string NetworkServer::Describe(const NetworkIdentity& identity, bool forOwner) {
    const SceneObject& object = identity.object();
    const bool inScene = identity.templateName.empty();
    const bool isPlayer = forOwner && identity.Owner()->PlayerObject() == &identity;
    Writer writer;
    writer.PutBytes(ToWire(identity.Id(), inScene, inScene ? identity.ScenePath() : identity.templateName));
    writer.PutBytes(ToWire(forOwner, isPlayer, object.Position(), object.Rotation(), object.LocalScale()));
    identity.WriteFullState(writer);
    return Framed(Op::Spawn, writer.Bytes());
}

void NetworkServer::Broadcast(std::string_view framed) {
    for (auto next = audience_.rbegin(); next != audience_.rend() && (*next)->arrival_ > alreadyTold_; ++next)
        (*next)->SendFramed(framed);
}

void NetworkServer::SendToLatecomers(long told, const Action& send) {
    alreadyTold_ = told;
    Guarded("Repeating a call", nullptr, send);
    alreadyTold_ = 0;
}

void NetworkServer::SendAbout(const NetworkIdentity& identity, std::string_view framed, bool ownerOnly) {
    if (const auto starting = early_.find(identity.Id()); starting != early_.end()) {
        starting->second.emplace_back(framed, ownerOnly);
    } else if (!ownerOnly) {
        Broadcast(framed);
    } else if (Connection* owner = identity.Owner()) {
        owner->SendFramed(framed);
    }
}

void NetworkServer::NoteChanged(NetworkComponent& component) { changed_.emplace_back(component); }

void NetworkServer::SendChanges() {
    for (NetworkComponent* component : std::exchange(changed_, {})) {
        if (!component || !component->IsSpawned()) continue;
        Guarded("Synchronising", &typeid(*component), [&] {
            Writer writer;
            GeneratedNetworkCode::Write(writer, component);
            if (component->WriteDelta(writer)) Broadcast(Framed(Op::State, writer.Bytes()));
        });
    }
}

}  // namespace qs
