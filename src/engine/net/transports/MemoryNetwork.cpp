/*
 * Joins transports inside one process: each end points straight at the ends it is linked with and
 * puts events into their inboxes. Both ends know a link by the same number, drawn from the
 * network's shared counter. An event waits until the receiver's own clock reaches its due time,
 * and then Poll hands it over. Each end shares ownership of the network, which therefore outlives
 * the ends it lists.
 */
#include "engine/net/transports/MemoryNetwork.h"

#include <deque>

#include "engine/core/Errors.h"
#include "engine/core/Peer.h"
#include "engine/core/Time.h"

namespace qs {

class MemoryNetwork::End final : public Transport {
public:
    End(std::shared_ptr<MemoryNetwork> network, TransportKind kind)
        : network_(std::move(network)), kind_(kind) {
        network_->ends_.push_back(this);
    }

    // Closing unlinks the other ends before this one goes, so none keeps a pointer to it.
    ~End() override {
        while (!links_.empty()) Close(links_.begin()->first);
        std::erase(network_->ends_, this);
    }

    int Listen(const std::string&, int port) override {
        if (Listener(port)) throw StartupError("The port is in use.");
        port_ = port;
        return port;
    }

    void Connect(const std::string&, int port) override {
        End* server = Listener(port);
        // Link numbers start at 1, which leaves 0 to mean an attempt that failed.
        if (!server) return Deliver({TransportEvent::Kind::Closed, 0});
        const LinkId link = ++network_->lastLink_;
        links_[link] = server;
        server->links_[link] = this;
        for (End* end : {server, this}) end->Deliver({TransportEvent::Kind::Opened, link});
    }

    std::vector<TransportEvent> Poll() override {
        std::vector<TransportEvent> events;
        // Stops at the first event not yet due, which keeps the order of sending. With a delay of
        // 0.25, a packet sent when this clock reads 5 comes out once it reads 5.25.
        for (; !inbox_.empty() && inbox_.front().first <= clock_.unscaledNow; inbox_.pop_front()) {
            events.push_back(std::move(inbox_.front().second));
        }
        return events;
    }

    void Send(LinkId link, Channel channel, std::string_view packet) override {
        const auto found = links_.find(link);
        if (found == links_.end() || (channel == Channel::Unreliable && network_->loseUnreliable)) return;
        End& receiver = *found->second;
        if (network_->traffic_.contains(receiver.name_)) network_->traffic_[receiver.name_] += packet;
        receiver.Deliver({TransportEvent::Kind::Packet, link, std::string(packet)});
    }

    void Flush() override {}

    // Tells the other end alone; the caller gets no Closed event.
    void Close(LinkId link) override {
        const auto node = links_.extract(link);
        if (!node) return;
        node.mapped()->links_.erase(link);
        node.mapped()->Deliver({TransportEvent::Kind::Closed, link});
    }

    std::size_t Backlog(LinkId) const override { return 0; }
    void Trust(LinkId) override {}  // It bounds no packet.

    void CutIfNamed(const std::string& name) {
        while (name == name_ && !links_.empty()) {
            // This end is told here because Close tells just the other one. Close also removes the
            // link, which ends the loop.
            Deliver({TransportEvent::Kind::Closed, links_.begin()->first});
            Close(links_.begin()->first);
        }
    }

private:
    End* Listener(int port) const {
        for (End* end : network_->ends_) {
            if (end->kind_ == kind_ && end->port_ == port) return end;
        }
        return nullptr;
    }

    void Deliver(TransportEvent event) {
        inbox_.emplace_back(clock_.unscaledNow + network_->delay, std::move(event));
    }

    std::shared_ptr<MemoryNetwork> network_;
    TransportKind kind_;
    const std::string name_ = Peer::Current().options().name;
    const Clock& clock_ = Service<Clock>();
    // Empty until Listen, and an empty value equals no port, so Listener passes over clients.
    std::optional<int> port_;
    std::map<LinkId, End*> links_;
    std::deque<std::pair<double, TransportEvent>> inbox_;  ///< With the time at which each is due.
};

std::unique_ptr<Transport> MemoryNetwork::Make(TransportKind kind) {
    return std::make_unique<End>(shared_from_this(), kind);
}

void MemoryNetwork::Cut(const std::string& peerName) {
    for (End* end : ends_) end->CutIfNamed(peerName);
}

}  // namespace qs
