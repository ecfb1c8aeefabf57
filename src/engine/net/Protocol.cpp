/*
 * Builds and opens the length-prefixed messages that share a packet. Framed makes one and an
 * Outbox joins many; TakeFramed cuts them apart again and Unframe opens one.
 */
#include "engine/net/Protocol.h"

#include "engine/core/Log.h"

namespace qs {

std::string Framed(Op op, std::string_view payload) {
    constexpr std::size_t largestPayload = largestPacket / 2;  // Leaves room to pass it on inside another.
    if (payload.size() > largestPayload)
        throw WireError(Format("a message of {} bytes is too large", payload.size()));
    Writer writer;
    // The op byte counts too, so an empty payload has length 1.
    writer.PutCompact(std::uint32_t(payload.size() + 1));
    writer.Put(std::uint8_t(op));
    writer.PutBytes(payload);
    return writer.Bytes();
}

std::string_view TakeFramed(Reader& packet) {
    const std::string_view start = packet.Rest();
    packet.TakeBytes(packet.TakeCompact());
    // The view keeps its length prefix, so it can be appended to another packet unchanged.
    return start.substr(0, start.size() - packet.Rest().size());
}

std::pair<Op, Reader> Unframe(std::string_view framed) {
    Reader reader(framed);
    reader.TakeCompact();
    const auto op = Op(reader.Take<std::uint8_t>());
    return {op, reader};
}

void Outbox::Add(std::string_view framed) {
    constexpr std::size_t fullPacket = 32 << 10;
    // A message over the limit still goes whole, in a packet of its own.
    if (packets_.empty() || packets_.back().size() + framed.size() > fullPacket) packets_.emplace_back();
    packets_.back() += framed;
}

void Outbox::SendTo(Transport& transport, LinkId link) {
    for (const std::string& packet : packets_) transport.Send(link, Channel::Reliable, packet);
    packets_.clear();
}

}  // namespace qs
