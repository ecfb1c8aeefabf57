#include <algorithm>
#include <cstring>
#include <deque>
#include <future>
#include <thread>

#include <enet/enet.h>
#include <enet/time.h>

#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/net/transports/Transports.h"

namespace qs {
namespace {

constexpr std::size_t mostLinks = 2048;
constexpr std::size_t channelCount = 2;
constexpr int connectingTimeoutMs = 4000;
constexpr int linkTimeoutMs = 15000;
constexpr enet_uint32 longestResendMs = 1000;
constexpr int serverSocketBuffer = 4 << 20;  // Room for a packet from everyone while a frame runs long.
/// ENet looks at every command that waits for a peer each time it sends, so a peer that reads slowly, or not
/// at all, would make each send pay for its whole backlog, and a few deaf clients every other client's frame.
/// A link's reliable packets are given to ENet only up to what it lets be in flight; the rest wait in the
/// transport, still counted in the backlog, and follow as acknowledgements make room.
constexpr std::size_t mostGivenToEnet = ENET_PROTOCOL_MAXIMUM_WINDOW_SIZE;

class UdpTransport final : public Transport {
public:
    ~UdpTransport() override {
        if (!host_) return;
        while (!links_.empty()) Close(links_.begin()->first);
        enet_host_destroy(host_);
    }

    int Listen(const std::string& address, int port) override {
        ENetAddress local{.port = enet_uint16(port)};
        if (enet_address_set_host(&local, address.c_str()) != 0 || !CreateHost(&local, mostLinks)) {
            throw StartupError(Format("Cannot listen on UDP {}:{}. Is the port in use?", address, port));
        }
        enet_socket_set_option(host_->socket, ENET_SOCKOPT_RCVBUF, serverSocketBuffer);
        enet_socket_set_option(host_->socket, ENET_SOCKOPT_SNDBUF, serverSocketBuffer);
        listening_ = true;
        return host_->address.port;
    }

    void Connect(const std::string& host, int port) override {
        // Detached, because a name look-up cannot be cancelled and closing must not wait for it.
        std::packaged_task lookUp([host, port]() -> std::optional<ENetAddress> {
            ENetAddress address{.port = enet_uint16(port)};
            if (enet_address_set_host(&address, host.c_str()) != 0) return {};
            return address;
        });
        lookUp_ = lookUp.get_future();
        std::thread(std::move(lookUp)).detach();
    }

    std::vector<TransportEvent> Poll() override {
        std::vector<TransportEvent> events;
        const bool lookedUp =
            lookUp_.valid() && lookUp_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
        if (lookedUp && !Dial(lookUp_.get())) events.push_back({TransportEvent::Kind::Closed, 0});
        if (!host_) return events;

        // A service pass walks every peer, so what it queued is drained before the next. It also reads
        // only so many datagrams, hence the repeats; their limit keeps a flood from holding the frame.
        constexpr int mostPasses = 16;
        ENetEvent event;
        for (int pass = 0; pass < mostPasses; ++pass) {
            GiveHeld();  // The last pass's acknowledgements may have made room.
            if (enet_host_service(host_, &event, 0) <= 0) break;
            do {
                Translate(event, events);
            } while (enet_host_check_events(host_, &event) > 0);
        }
        for (const auto& [id, link] : links_) BoundResendTime(*link.peer);
        CloseOversized(events);
        return events;
    }

    void Send(LinkId id, Channel channel, std::string_view bytes) override {
        const auto found = links_.find(id);
        if (found == links_.end()) return;
        Link& link = found->second;
        link.backlog += bytes.size();
        // Snapshots never wait: ENet sends them past reliable commands that do not fit in flight.
        if (channel == Channel::Reliable && (!link.held.empty() || link.given >= mostGivenToEnet)) {
            if (link.held.empty()) holding_.push_back(id);
            link.held.emplace_back(bytes);
        } else {
            Give(link, channel, bytes);
        }
    }

    void Flush() override {
        if (!host_) return;
        GiveHeld();
        enet_host_flush(host_);
    }

    void Close(LinkId id) override {
        const auto found = links_.find(id);
        if (found == links_.end()) return;
        found->second.peer->data = nullptr;
        enet_peer_disconnect_now(found->second.peer, 0);  // Frees its packets, which still point at the link.
        Forget(id);
    }

    std::size_t Backlog(LinkId id) const override {
        const auto found = links_.find(id);
        return found == links_.end() ? 0 : found->second.backlog;
    }

    void Trust(LinkId id) override {
        if (const auto found = links_.find(id); found != links_.end()) found->second.largest = largestPacket;
    }

private:
    struct Link {
        LinkId id;
        ENetPeer* peer;
        std::size_t backlog = 0;  ///< Bytes sent that have not yet been acknowledged, or held.
        std::size_t given = 0;    ///< Those of them that ENet holds.
        std::deque<std::string> held;
        std::size_t announced = 0;  ///< The size of a packet beyond the limit that it has begun to send.
        std::size_t largest = largestPacket;
    };

    static void Give(Link& link, Channel channel, std::string_view bytes) {
        const auto flags =
            channel == Channel::Reliable ? ENET_PACKET_FLAG_RELIABLE : ENET_PACKET_FLAG_UNRELIABLE_FRAGMENT;
        ENetPacket* packet = enet_packet_create(bytes.data(), bytes.size(), flags);
        link.given += bytes.size();
        packet->userData = &link;
        packet->freeCallback = [](ENetPacket* sent) {
            auto& owner = *static_cast<Link*>(sent->userData);
            owner.backlog -= sent->dataLength;
            owner.given -= sent->dataLength;
        };
        if (enet_peer_send(link.peer, enet_uint8(channel), packet) != 0) enet_packet_destroy(packet);
    }

    /// Acknowledgements have made room in ENet for what its links hold back.
    void GiveHeld() {
        std::erase_if(holding_, [this](LinkId id) {
            Link& link = links_.at(id);
            for (; !link.held.empty() && link.given < mostGivenToEnet; link.held.pop_front())
                Give(link, Channel::Reliable, link.held.front());
            return link.held.empty();
        });
    }

    void Forget(LinkId id) {
        std::erase(holding_, id);
        links_.erase(id);
    }

    /// ENet drops a fragment that announces a packet beyond its limit without a word, and the sender's
    /// reliable line then stalls while what follows piles up. So each datagram is looked at first.
    static int Inspect(ENetHost* host, ENetEvent*) {
        const enet_uint8* data = host->receivedData;
        const std::size_t size = host->receivedDataLength;
        std::size_t at = offsetof(ENetProtocolHeader, sentTime);
        if (size < at) return 0;
        enet_uint16 peerId = 0;
        std::memcpy(&peerId, data, sizeof peerId);
        peerId = ENET_NET_TO_HOST_16(peerId);
        const int flags = peerId & ENET_PROTOCOL_HEADER_FLAG_MASK;
        peerId &= ~(ENET_PROTOCOL_HEADER_FLAG_MASK | ENET_PROTOCOL_HEADER_SESSION_MASK);
        if (peerId >= host->peerCount || (flags & ENET_PROTOCOL_HEADER_FLAG_COMPRESSED) != 0) return 0;
        const ENetPeer& peer = host->peers[peerId];
        auto* link = static_cast<Link*>(peer.data);
        if (!link || peer.address.host != host->receivedAddress.host ||
            peer.address.port != host->receivedAddress.port)
            return 0;
        if (link->announced > 0) return 1;  // It is about to be closed.

        if ((flags & ENET_PROTOCOL_HEADER_FLAG_SENT_TIME) != 0) at = sizeof(ENetProtocolHeader);
        for (ENetProtocol command; at + sizeof(ENetProtocolCommandHeader) <= size;) {
            const enet_uint8 kind = data[at] & ENET_PROTOCOL_COMMAND_MASK;
            const std::size_t commandSize =
                kind < ENET_PROTOCOL_COMMAND_COUNT ? enet_protocol_command_size(data[at]) : 0;
            if (commandSize == 0 || at + commandSize > size) break;
            std::memcpy(&command, data + at, commandSize);
            at += commandSize;
            if (kind == ENET_PROTOCOL_COMMAND_SEND_RELIABLE) {
                at += ENET_NET_TO_HOST_16(command.sendReliable.dataLength);
            } else if (kind == ENET_PROTOCOL_COMMAND_SEND_UNRELIABLE) {
                at += ENET_NET_TO_HOST_16(command.sendUnreliable.dataLength);
            } else if (kind == ENET_PROTOCOL_COMMAND_SEND_UNSEQUENCED) {
                at += ENET_NET_TO_HOST_16(command.sendUnsequenced.dataLength);
            } else if (kind == ENET_PROTOCOL_COMMAND_SEND_FRAGMENT ||
                       kind == ENET_PROTOCOL_COMMAND_SEND_UNRELIABLE_FRAGMENT) {
                at += ENET_NET_TO_HOST_16(command.sendFragment.dataLength);
                const std::size_t total = ENET_NET_TO_HOST_32(command.sendFragment.totalLength);
                if (total > link->largest) {
                    link->announced = total;
                    return 1;
                }
            }
        }
        return 0;
    }

    /// ENet doubles the wait before it resends a reliable command after every try, without a bound, and ends
    /// the link once that wait reaches the link timeout, though everything else is acknowledged. At a fifth
    /// lost each way, a try fails one time in three, so a command had about seven tries; a few thousand
    /// commands then lost a link now and then, and until then all that came after the unlucky one waited
    /// behind it. With the wait bounded, a command gets about fifteen tries within the timeout, and a peer
    /// that acknowledges nothing is still closed after it. Runs after each service, which is where ENet
    /// doubles the waits.
    static void BoundResendTime(ENetPeer& peer) {
        ENetList& sent = peer.sentReliableCommands;
        if (enet_list_empty(&sent)) return;
        const enet_uint32 usual = peer.roundTripTime + 4 * peer.roundTripTimeVariance;
        const enet_uint32 bound = std::max(longestResendMs, 2 * usual);
        for (ENetListIterator at = enet_list_begin(&sent); at != enet_list_end(&sent);
             at = enet_list_next(at)) {
            auto& command = *reinterpret_cast<ENetOutgoingCommand*>(at);
            command.roundTripTimeout = std::min(command.roundTripTimeout, bound);
        }
        // ENet looks at the others only when the first one's time is up.
        const auto& first = *reinterpret_cast<const ENetOutgoingCommand*>(enet_list_front(&sent));
        const enet_uint32 due = first.sentTime + first.roundTripTimeout;
        if (ENET_TIME_LESS(due, peer.nextTimeout)) peer.nextTimeout = due;
    }

    void CloseOversized(std::vector<TransportEvent>& events) {
        std::vector<LinkId> oversized;
        for (const auto& [id, link] : links_) {
            if (link.announced == 0) continue;
            Log::Warning("Closing connection {}: it announced a packet of {} bytes", id, link.announced);
            oversized.push_back(id);
        }
        for (const LinkId id : oversized) {
            Close(id);
            events.push_back({TransportEvent::Kind::Closed, id});
        }
    }

    bool CreateHost(const ENetAddress* local, std::size_t peers) {
        static const bool initialised = enet_initialize() == 0;
        host_ = initialised ? enet_host_create(local, peers, channelCount, 0, 0) : nullptr;
        if (!host_) return false;
        host_->maximumPacketSize = largestPacket;
        host_->maximumWaitingData = 2 * largestPacket;
        host_->intercept = &UdpTransport::Inspect;
        return true;
    }

    bool Dial(const std::optional<ENetAddress>& address) {
        if (!address || !CreateHost(nullptr, 1)) return false;
        ENetPeer* peer = enet_host_connect(host_, &*address, channelCount, 0);
        if (peer) enet_peer_timeout(peer, 0, connectingTimeoutMs, connectingTimeoutMs);
        return peer != nullptr;
    }

    void Translate(const ENetEvent& event, std::vector<TransportEvent>& events) {
        const auto* link = static_cast<const Link*>(event.peer->data);
        const LinkId id = link ? link->id : 0;
        if (event.type == ENET_EVENT_TYPE_CONNECT) {
            ++lastLink_;
            event.peer->data = &(links_[lastLink_] = {lastLink_, event.peer});
            if (listening_) links_[lastLink_].largest = largestUntrustedPacket;
            enet_peer_timeout(event.peer, 0, linkTimeoutMs, linkTimeoutMs);
            // A frame's worth of jitter would otherwise make ENet drop snapshots as if the line were full.
            enet_peer_throttle_configure(event.peer, ENET_PEER_PACKET_THROTTLE_INTERVAL, 1, 0);
            events.push_back({TransportEvent::Kind::Opened, lastLink_});
        } else if (event.type == ENET_EVENT_TYPE_RECEIVE) {
            const std::string_view bytes(reinterpret_cast<const char*>(event.packet->data),
                                         event.packet->dataLength);
            events.push_back({TransportEvent::Kind::Packet, id, std::string(bytes)});
            enet_packet_destroy(event.packet);
        } else if (event.type == ENET_EVENT_TYPE_DISCONNECT) {
            event.peer->data = nullptr;
            Forget(id);
            events.push_back({TransportEvent::Kind::Closed, id});
        }
    }

    ENetHost* host_ = nullptr;
    bool listening_ = false;  ///< The links that it opens are strangers'.
    std::future<std::optional<ENetAddress>> lookUp_;
    std::unordered_map<LinkId, Link> links_;
    std::vector<LinkId> holding_;  ///< The links whose `held` is not empty.
    LinkId lastLink_ = 0;
};

}  // namespace

std::unique_ptr<Transport> MakeUdpTransport() { return std::make_unique<UdpTransport>(); }

}  // namespace qs
