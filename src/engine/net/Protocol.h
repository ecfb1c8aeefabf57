#pragma once

#include <functional>
#include <unordered_map>

#include "engine/core/Callback.h"
#include "engine/net/Transport.h"
#include "engine/net/Wire.h"

namespace qs {

/// Of a spawned object; 0 is none.
using NetworkId = std::uint32_t;

/// The layer's own messages. A packet is a run of messages, each a compact length, this byte and a payload.
enum class Op : std::uint8_t {
    Proof,      ///< To the server: a credential.
    Accepted,   ///< To a client: its first proof held.
    Ready,      ///< To the server: send me the world.
    WorldSent,  ///< To a client: that was every object.
    Ping,
    Pong,
    Typed,  ///< One of the game's own messages.
    Spawn,
    Despawn,
    Authority,
    State,  ///< Changed synchronised fields.
    Call,   ///< A command or a call.
    OwnerPose,
    Snapshot,
    Scale,
    PutBack,  ///< To an owner: the server refused its pose, and keeps the object at this one.
};

/// Seconds without a packet after which either side gives the other up.
constexpr double longestSilence = 30;

/// A message, framed and ready to be appended to any number of packets.
std::string Framed(Op op, std::string_view payload = {});

/// Takes the next message off a packet, still framed.
std::string_view TakeFramed(Reader& packet);

/// Opens a framed message.
std::pair<Op, Reader> Unframe(std::string_view framed);

/// Gathers a frame's reliable messages to one link, so that they leave in as few packets as may be.
class Outbox {
public:
    void Add(std::string_view framed);
    void SendTo(Transport& transport, LinkId link);

private:
    std::vector<std::string> packets_;
};

/// The game's own messages are records, known by their type's name.
template <Record Message>
std::uint32_t MessageId() {
    static const std::uint32_t id = WireId(TypeName(typeid(Message)));
    return id;
}

template <Record Message>
std::string FramedTyped(const Message& message) {
    return Framed(Op::Typed, ToWire(MessageId<Message>(), message));
}

/// One handler for each type of message. `Context` is what a handler gets before the message.
template <class... Context>
class MessageHandlers {
public:
    template <Record Message>
    void Set(Callback<Context..., const Message&> handler) {
        handlers_[MessageId<Message>()] = [handler](Context... context, Reader& reader) {
            handler(context..., GeneratedNetworkCode::Read<Message>(reader));
        };
    }

    void Dispatch(Context... context, Reader& reader) const {
        const auto found = handlers_.find(reader.Take<std::uint32_t>());
        if (found == handlers_.end()) throw WireError("a message of an unknown type");
        const auto handler = found->second;  // A copy: it may replace itself.
        handler(context..., reader);
    }

private:
    std::unordered_map<std::uint32_t, std::function<void(Context..., Reader&)>> handlers_;
};

}  // namespace qs
