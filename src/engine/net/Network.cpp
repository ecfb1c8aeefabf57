/*
 * Holds two tables per peer, recipes by template name and spawned objects by network ID, along
 * with the checks of which side is running. Create builds an object from its recipe but does not
 * enter it in the spawned table.
 */
#include "engine/net/Network.h"

#include "engine/core/Log.h"
#include "engine/net/NetworkClient.h"
#include "engine/net/NetworkServer.h"

namespace qs {
namespace {

PeerLocal<std::map<std::string, Template>> templates;
PeerLocal<std::map<NetworkId, NetworkIdentity*>> spawned;

}  // namespace

bool Network::IsServerActive() {
    const auto* server = Peer::Current().Find<NetworkServer>();
    return server && server->IsActive();
}

bool Network::IsClientActive() {
    const auto* client = Peer::Current().Find<NetworkClient>();
    return client && client->IsActive();
}

void Network::RegisterTemplate(const std::string& name, Template recipe) {
    // Registering a name again replaces its recipe.
    templates.Get()[name] = std::move(recipe);
}

SceneObject& Network::Create(const std::string& templateName, std::optional<Pose> pose) {
    const auto found = templates->find(templateName);
    if (found == templates->end()) throw WireError(Format("there is no template '{}'", templateName));
    // The identity is fetched only after the recipe has run, because the recipe is what adds it. A
    // non-empty templateName later tells a built object from one that belongs to the scene.
    const auto stamped = [&](SceneObject& root) {
        root.name = templateName;
        found->second(root);
        root.Get<NetworkIdentity>().templateName = templateName;
    };
    return pose ? Instantiate(stamped, *pose) : Instantiate(stamped);
}

// This is the live table, so a caller whose loop may spawn or remove objects has to iterate over a
// copy.
std::map<NetworkId, NetworkIdentity*>& Network::Spawned() { return spawned.Get(); }

NetworkIdentity* Network::Find(NetworkId id) {
    const auto found = spawned->find(id);
    return found == spawned->end() ? nullptr : found->second;
}

bool RequireServer(std::source_location caller) {
    if (Network::IsServerActive()) return true;
    Log::Warning("[Server] function '{}' called when server was not active", caller.function_name());
    return false;
}

bool RequireClient(std::source_location caller) {
    if (Network::IsClientActive()) return true;
    Log::Warning("[Client] function '{}' called when client was not active", caller.function_name());
    return false;
}

}  // namespace qs
