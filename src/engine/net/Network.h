#pragma once

#include <map>
#include <source_location>

#include "engine/core/Scene.h"
#include "engine/net/Protocol.h"

namespace qs {

/// What the server and the client side share, for the current peer.
namespace Network {

bool IsServerActive();

/// From the start of a connection attempt until the connection has closed.
bool IsClientActive();

/// Names a template that the server may spawn. Both sides register the same ones; each adds a
/// NetworkIdentity to its root.
void RegisterTemplate(const std::string& name, Template recipe);

/// Builds a registered template, to be filled in and then given to NetworkServer::Spawn.
SceneObject& Create(const std::string& templateName, std::optional<Pose> pose = {});

/// The spawned objects, oldest first.
std::map<NetworkId, NetworkIdentity*>& Spawned();
NetworkIdentity* Find(NetworkId id);

}  // namespace Network

/// Whether a position that a client sent is finite, and near enough for physics to work with.
inline bool IsSensiblePosition(Vector3 position) { return position.Length() < 100'000; }

/// The guard of an operation meant for one side: `if (!RequireServer()) return;`. Elsewhere it logs a
/// warning that names the caller.
bool RequireServer(std::source_location caller = std::source_location::current());
bool RequireClient(std::source_location caller = std::source_location::current());

}  // namespace qs
