#pragma once

#include "engine/core/Vector3.h"
#include "engine/net/Protocol.h"

namespace qs {

class Connection;
class NetworkServer;

/// Tells clients where the moving objects are, fifteen times a second, in one unreliable packet each.
///
/// A pose is encoded once for all. A client gets its nearest movers in every packet and the others in turn,
/// so its traffic is bounded however many there are. An object that comes to rest is sent once more,
/// reliably, and then not at all.
class SnapshotSender {
public:
    void Update(NetworkServer& server, Transport& transport);

private:
    struct Mover {
        NetworkId id;
        const Connection* owner;
        Vector3 position;
        std::string encoded;
    };

    void CollectMovers(NetworkServer& server);
    std::string PacketFor(const Connection& connection, std::uint64_t tick);

    std::uint64_t shift_ = 0;  ///< The last that was served.
    std::vector<Mover> movers_;
    std::vector<float> distances_;  ///< Scratch space, as the next.
    std::vector<float> sorted_;
};

/// On a client: hands each pose of a snapshot to its object.
void ReadSnapshot(Reader& reader);

}  // namespace qs
