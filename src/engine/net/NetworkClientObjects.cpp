/*
 * Makes, starts and removes the client's copies of the server's objects. A spawn either builds a
 * template or takes over an object already in the scene, then fills it in. Copies that arrive
 * before the world is complete wait for StartWorld, which starts them together.
 */
#include "engine/core/Log.h"
#include "engine/net/Network.h"
#include "engine/net/NetworkClient.h"

namespace qs {
namespace {

struct SpawnHeader {
    NetworkId id = 0;
    bool inScene = false;
    std::string name;
    bool authority = false;
    bool localPlayer = false;
    Pose pose;
    Vector3 scale;
};
QS_RECORD(SpawnHeader, id, inScene, name, authority, localPlayer, pose, scale)

}  // namespace

void NetworkClient::SpawnCopy(Reader& reader) {
    const auto header = GeneratedNetworkCode::Read<SpawnHeader>(reader);
    if (header.id == 0 || Network::Find(header.id)) throw WireError("an object was spawned twice");
    if (!header.pose.IsFinite() || !header.scale.IsFinite()) throw WireError("an object is nowhere");

    NetworkIdentity* identity = header.inScene
                                    ? SceneObjectAt(header.name)
                                    : &Network::Create(header.name, header.pose).Get<NetworkIdentity>();
    // A nonzero ID means that another spawn has already claimed this scene object.
    if (!identity || identity->Id() != 0) {
        Log::Warning("The server's object {} is not in this scene", header.name);
        return;
    }
    SceneObject& object = identity->object();
    object.SetPosition(header.pose.position);
    object.SetRotation(header.pose.rotation);
    object.SetLocalScale(header.scale);
    if (std::exchange(identity->hiddenByServer_, false)) object.SetActive(true);

    identity->authority_ = header.authority;
    identity->localPlayer_ = header.localPlayer;
    identity->Attach(header.id, NetworkIdentity::Side::Client);
    identity->ReadFullState(reader);
    // Until the whole world has arrived, starting is left to StartWorld, so that start hooks find
    // the other objects in place.
    if (worldSent_) identity->Start();
}

NetworkIdentity* NetworkClient::SceneObjectAt(const std::string& path) {
    // The index is built once per connection, and Close clears it. Inactive objects are included
    // because an earlier server may have had them hidden.
    if (sceneObjects_.empty()) {
        for (NetworkIdentity* identity : FindAllInScene<NetworkIdentity>(Inactive::Include)) {
            if (identity->templateName.empty()) sceneObjects_[identity->ScenePath()] = identity;
        }
    }
    const auto found = sceneObjects_.find(path);
    return found == sceneObjects_.end() ? nullptr : found->second.Get();
}

void NetworkClient::StartWorld() {
    if (std::exchange(worldSent_, true)) return;

    // What the server did not name, it has destroyed. It is only hidden here: the next server may have it.
    for (NetworkIdentity* identity : FindAllInScene<NetworkIdentity>()) {
        if (identity->Id() != 0 || !identity->templateName.empty()) continue;
        identity->hiddenByServer_ = true;
        identity->object().SetActive(false);
    }
    // Starting a copy can run code that removes others. The loop therefore walks a snapshot of the
    // table and checks that each entry is still current before touching its pointer.
    for (const auto& [id, copy] : std::map(Network::Spawned())) {
        if (Network::Find(id) == copy) copy->Start();
    }
}

void NetworkClient::RemoveCopy(NetworkIdentity& identity) {
    identity.Stop();
    if (identity.templateName.empty()) {
        identity.authority_ = false;
    } else {
        identity.object().DestroyNow();
    }
}

}  // namespace qs
