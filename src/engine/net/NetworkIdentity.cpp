#include "engine/net/NetworkIdentity.h"

#include "engine/net/NetworkComponent.h"
#include "engine/net/NetworkServer.h"

namespace qs {

bool NetworkIdentity::AssignAuthority(Connection& connection) {
    if (!IsServer() || owner_) return owner_ == &connection;
    owner_ = connection;
    connection.SendFramed(Framed(Op::Authority, ToWire(id_, true)));
    return true;
}

void NetworkIdentity::RemoveAuthority() {
    if (!owner_ || owner_->PlayerObject() == this) return;
    std::exchange(owner_, nullptr)->SendFramed(Framed(Op::Authority, ToWire(id_, false)));
}

NetworkComponent* NetworkIdentity::ComponentAt(std::uint8_t index) const {
    return index < components_.size() ? components_[index].Get() : nullptr;
}

void NetworkIdentity::OnDestroy() { Stop(); }

std::string NetworkIdentity::ScenePath() const {
    std::string path;
    for (const SceneObject* step = &object(); step; step = step->Parent()) path.insert(0, "/" + step->name);
    return path;
}

void NetworkIdentity::Attach(NetworkId id, Side side) {
    id_ = id;
    side_ = side;
    Network::Spawned()[id] = this;
    if (!components_.empty()) return;
    for (const auto& candidate : object().Components()) {
        auto* component = dynamic_cast<NetworkComponent*>(candidate.get());
        if (!component) continue;
        component->identity_ = this;
        component->index_ = std::uint8_t(components_.size());
        components_.emplace_back(component);
    }
}

void NetworkIdentity::CallEach(const char* name, void (NetworkComponent::*hook)()) {
    for (NetworkComponent* component : components_) {
        if (component && started_) Guarded(name, &typeid(*component), [&] { (component->*hook)(); });
    }
}

void NetworkIdentity::Start() {
    started_ = true;
    if (IsServer()) CallEach("OnStartServer", &NetworkComponent::OnStartServer);
    if (IsClient()) CallEach("OnStartClient", &NetworkComponent::OnStartClient);
    if (localPlayer_) CallEach("OnStartLocalPlayer", &NetworkComponent::OnStartLocalPlayer);
}

void NetworkIdentity::Stop() {
    if (Network::Spawned().erase(id_) == 0) return;
    if (IsServer()) {
        CallEach("OnStopServer", &NetworkComponent::OnStopServer);
        Service<NetworkServer>().Broadcast(Framed(Op::Despawn, ToWire(id_)));
    } else {
        CallEach("OnStopClient", &NetworkComponent::OnStopClient);
    }
    // Its side and ownership stay readable, because OnDisable and OnDestroy are still to ask for them.
    id_ = 0;
    started_ = false;
}

void NetworkIdentity::WriteFullState(Writer& writer) const {
    for (const NetworkComponent* component : components_) {
        Writer state;
        if (component) component->WriteFullState(state);
        writer.PutCompact(std::uint32_t(state.Bytes().size()));
        writer.PutBytes(state.Bytes());
    }
}

void NetworkIdentity::ReadFullState(Reader& reader) {
    for (NetworkComponent* component : components_) {
        Reader state(reader.TakeBytes(reader.TakeCompact()));
        if (component && !state.AtEnd()) component->ReadFullState(state);
    }
}

}  // namespace qs
