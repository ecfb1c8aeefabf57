/*
 * Carries packets over TCP as a byte stream in which a 32-bit size precedes each packet. Connect
 * and Read leave handlers with the I/O context, and these run inside Poll, which also accepts
 * clients and returns the events gathered since the last call. Without regular polling nothing is
 * accepted or received. Send appends to a link's outgoing buffer, and Flush passes that on to the
 * socket.
 */
#include <utility>

#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/read.hpp>

#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/net/Bytes.h"
#include "engine/net/transports/Transports.h"

namespace qs {
namespace {

namespace asio = boost::asio;
using asio::ip::tcp;
using boost::system::error_code;

class TcpTransport : public Transport {
public:
    int Listen(const std::string& address, int port) override {
        try {
            acceptor_ = tcp::acceptor(io_, *resolver_.resolve(address, std::to_string(port)).begin());
        } catch (const boost::system::system_error& error) {
            throw StartupError(
                Format("Cannot listen on TCP {}:{}: {}.", address, port, error.code().message()));
        }
        // Lets the accept in Poll fail at once when no client is waiting, instead of blocking the
        // frame.
        acceptor_.non_blocking(true);
        return acceptor_.local_endpoint().port();
    }

    void Connect(const std::string& host, int port) override {
        // The look-up's error needs no check: it leaves no endpoints, and connecting to an empty
        // list fails too, so both failures end as Closed with link 0.
        resolver_.async_resolve(host, std::to_string(port), [this](error_code, const auto& endpoints) {
            asio::async_connect(dialling_, endpoints, [this](error_code error, const auto&) {
                if (error) {
                    events_.push_back({TransportEvent::Kind::Closed, 0});
                } else {
                    Open(std::move(dialling_), largestPacket);
                }
            });
        });
    }

    std::vector<TransportEvent> Poll() override {
        for (error_code error; acceptor_.is_open();) {
            tcp::socket socket = acceptor_.accept(error);
            if (error) break;
            Open(std::move(socket), largestUntrustedPacket);
        }
        // Bounded, so that a sender who never pauses cannot hold the frame.
        io_.restart();
        // A context that has run out of work runs nothing more until restarted. With 10 links, up
        // to 224 handlers run here; the rest wait for the next call.
        for (std::size_t budget = 64 + 16 * links_.size(); budget > 0 && io_.poll_one() > 0;) --budget;
        return std::exchange(events_, {});
    }

    void Send(LinkId id, Channel channel, std::string_view packet) override {
        constexpr std::size_t behind = 64 << 10;
        const auto found = links_.find(id);
        if (found == links_.end()) return;
        std::string& outgoing = found->second->outgoing;
        // Dropped whole, before its size is written, so the stream stays in step. Reliable packets
        // are queued however long the buffer is.
        if (channel == Channel::Unreliable && outgoing.size() > behind) return;
        Writer header;
        header.Put(std::uint32_t(packet.size()));
        outgoing.append(header.Bytes()).append(packet);
    }

    void Flush() override {
        for (const auto& [id, link] : links_) {
            if (link->outgoing.empty()) continue;
            error_code ignored;  // A full socket takes the rest later; the reader notices a broken one.
            // The socket may take just part of the buffer, even stopping inside a packet, and
            // takes 0 bytes on an error. The remainder stays in front for the next Flush.
            link->outgoing.erase(0, link->socket.write_some(asio::buffer(link->outgoing), ignored));
        }
    }

    void Close(LinkId id) override {
        const auto node = links_.extract(id);
        error_code ignored;
        // Closing cancels the pending read. Its handler still runs in a later Poll, finds the link
        // gone from the map and stops, so the caller gets no Closed event.
        if (node) (void)node.mapped()->socket.close(ignored);
    }

    std::size_t Backlog(LinkId id) const override {
        const auto found = links_.find(id);
        return found == links_.end() ? 0 : found->second->outgoing.size();
    }

    void Trust(LinkId id) override {
        if (const auto found = links_.find(id); found != links_.end()) found->second->largest = largestPacket;
    }

private:
    struct Link {
        LinkId id;
        tcp::socket socket;
        std::array<char, 16 << 10> chunk;
        std::size_t largest;  ///< Of a packet that it may announce.
        std::string incoming;
        std::string outgoing;
    };

    void Open(tcp::socket socket, std::size_t largest) {
        error_code ignored;
        (void)socket.set_option(tcp::no_delay(true), ignored);
        (void)socket.non_blocking(true, ignored);
        const auto link = std::make_shared<Link>(++lastLink_, std::move(socket));
        link->largest = largest;
        links_[link->id] = link;
        events_.push_back({TransportEvent::Kind::Opened, link->id});
        Read(link);
    }

    // Each handler starts the next read, so a link has one pending at a time. The captured pointer
    // keeps the link and its chunk alive for that read even after Close.
    void Read(const std::shared_ptr<Link>& link) {
        link->socket.async_read_some(asio::buffer(link->chunk),
                                     [this, link](error_code error, std::size_t count) {
                                         if (!links_.contains(link->id)) return;
                                         link->incoming.append(link->chunk.data(), count);
                                         if (!error && CutPackets(*link)) return Read(link);
                                         Close(link->id);
                                         events_.push_back({TransportEvent::Kind::Closed, link->id});
                                     });
    }

    /// False when the sender announces more than a packet may hold.
    bool CutPackets(Link& link) {
        std::string_view rest = link.incoming;
        while (rest.size() >= sizeof(std::uint32_t)) {
            Reader reader(rest);
            const auto size = reader.Take<std::uint32_t>();
            // Checked before the packet has arrived in full, so that an oversized one is refused
            // rather than gathered in memory.
            if (size > link.largest) {
                Log::Warning("Closing connection {}: it announced a packet of {} bytes", link.id, size);
                return false;
            }
            // Here rest still begins at the size, which is read again once more bytes come.
            if (reader.Rest().size() < size) break;
            events_.push_back({TransportEvent::Kind::Packet, link.id, std::string(reader.TakeBytes(size))});
            rest = reader.Rest();
        }
        // Waits until the loop is over because rest points into this buffer. If 21 bytes hold a
        // 10-byte packet with its size and 7 bytes of the next, 14 are erased.
        link.incoming.erase(0, link.incoming.size() - rest.size());
        return true;
    }

    // Declared first and so destroyed last, as the resolver and the sockets are built on it.
    asio::io_context io_;
    tcp::resolver resolver_{io_};
    tcp::acceptor acceptor_{io_};
    tcp::socket dialling_{io_};
    std::unordered_map<LinkId, std::shared_ptr<Link>> links_;
    std::vector<TransportEvent> events_;
    LinkId lastLink_ = 0;
};

}  // namespace

std::unique_ptr<Transport> MakeTcpTransport() { return std::make_unique<TcpTransport>(); }

}  // namespace qs
