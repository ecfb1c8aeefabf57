#pragma once

#include <map>

#include "engine/net/Transport.h"

namespace qs {

/// Joins the peers of one test without sockets, in their own simulated time. Install the same one in each:
/// `peer.Install<TransportFactory>(network)`. A client finds a server by its transport kind and port.
class MemoryNetwork : public TransportFactory, public std::enable_shared_from_this<MemoryNetwork> {
public:
    float delay = 0;              ///< Seconds, each way.
    bool loseUnreliable = false;  ///< Drops every unreliable packet.

    std::unique_ptr<Transport> Make(TransportKind kind) override;

    /// Breaks the links of the peer of that name; both ends see them close.
    void Cut(const std::string& peerName);

    /// Every byte that has been sent to the peer of that name since RecordTraffic.
    void RecordTraffic(const std::string& peerName) { traffic_[peerName].clear(); }
    const std::string& TrafficTo(const std::string& peerName) const { return traffic_.at(peerName); }

private:
    class End;

    std::vector<End*> ends_;
    std::map<std::string, std::string> traffic_;
    LinkId lastLink_ = 0;
};

}  // namespace qs
