/*
 * Turns object pointers into IDs for the wire and looks them up again on arrival. The readers
 * mirror the writers byte for byte, and a failed lookup gives null.
 */
#include "engine/net/Wire.h"

#include "engine/net/Network.h"
#include "engine/net/NetworkComponent.h"

namespace qs {

void GeneratedNetworkCode::WriteReference(Writer& writer, const NetworkIdentity* identity) {
    writer.Put(identity ? identity->Id() : NetworkId{0});
}

void GeneratedNetworkCode::WriteReference(Writer& writer, const NetworkComponent* component) {
    const bool spawned = component && component->IsSpawned();
    // An unspawned component goes as a bare 0, like null, with no index after it.
    writer.Put(spawned ? component->Identity().Id() : NetworkId{0});
    if (spawned) writer.Put(component->Index());
}

NetworkIdentity* GeneratedNetworkCode::ReadIdentity(Reader& reader) {
    return Network::Find(reader.Take<NetworkId>());
}

NetworkComponent* GeneratedNetworkCode::ReadComponent(Reader& reader) {
    const auto id = reader.Take<NetworkId>();
    // No index follows a 0; taking one would eat the next field's first byte.
    if (id == 0) return nullptr;
    const auto index = reader.Take<std::uint8_t>();
    const NetworkIdentity* identity = Network::Find(id);
    return identity ? identity->ComponentAt(index) : nullptr;
}

}  // namespace qs
