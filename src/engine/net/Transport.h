#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace qs {

enum class Channel : std::uint8_t { Reliable, Unreliable };
enum class TransportKind { ReliableUdp, Tcp };

/// Never used twice by one transport.
using LinkId = std::uint32_t;

/// A transport ends the link of a sender that announces a larger packet.
constexpr std::size_t largestPacket = 2 << 20;

/// The same for a link that a listening transport has accepted and not yet been told to trust: a stranger
/// has said nothing yet but a credential, and a few hundred such must not hold a server's memory.
constexpr std::size_t largestUntrustedPacket = 64 << 10;

struct TransportEvent {
    enum class Kind { Opened, Packet, Closed };

    Kind kind;
    LinkId link;
    std::string bytes;
};

/// Carries whole packets between a server and its clients. No call blocks. Destroying it closes every link.
class Transport {
public:
    virtual ~Transport() = default;

    /// Port 0 takes a free one. Gives the port; throws StartupError when it cannot listen.
    virtual int Listen(const std::string& address, int port) = 0;

    /// Ends in an Opened or a Closed event.
    virtual void Connect(const std::string& host, int port) = 0;

    virtual std::vector<TransportEvent> Poll() = 0;
    virtual void Send(LinkId link, Channel channel, std::string_view packet) = 0;
    virtual void Flush() = 0;

    /// The other side is told; this side gets no event.
    virtual void Close(LinkId link) = 0;

    /// Bytes sent to the link that it has not taken yet.
    virtual std::size_t Backlog(LinkId link) const = 0;

    /// Lets an accepted link send packets up to largestPacket.
    virtual void Trust(LinkId link) = 0;
};

/// Makes the real transports. A test installs a MemoryNetwork in its place.
class TransportFactory {
public:
    virtual ~TransportFactory() = default;
    virtual std::unique_ptr<Transport> Make(TransportKind kind);
};

}  // namespace qs
