#include "Hostile.h"

#include <enet/enet.h>

#include "Bot.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "foundation/network/Messages.h"

namespace qs {
namespace {

constexpr int pingsAFrame = 12;     // Several times what a player may send in all.
constexpr double deafSeconds = 20;  // Longer than a link may go unanswered.
constexpr std::size_t oversize = 3 << 20;
constexpr double hoardingSeconds = 0.2;  // After that it sends no more, wherever its packet has got to.

}  // namespace

Hostile::Hostile(Harm harm, int number, int serverPort) : harm_(harm), serverPort_(serverPort) {
    if (harm == Harm::oversized || harm == Harm::hoarder) {
        ENetAddress address{.port = enet_uint16(serverPort)};
        enet_address_set_host(&address, "127.0.0.1");
        rawHost_ = enet_host_create(nullptr, 1, 2, 0, 0);
        rawPeer_ = rawHost_ ? enet_host_connect(rawHost_, &address, 2, 0) : nullptr;
        gone_ = !rawPeer_;
    } else if (harm == Harm::silent) {
        transport_ = DialServer(serverPort_);
    } else {
        const auto admitted = [this](const std::string& playerId, const std::string& ticket) {
            playerId_ = playerId;
            ticket_ = ticket;
            transport_ = DialServer(serverPort_);
        };
        LogInAsPlayer(*this, Format("hostile-{}", number), BotProfile(Format("Hostile {}", number)), admitted,
                      [this] { gone_ = true; });
    }
}

Hostile::~Hostile() {
    if (rawHost_) enet_host_destroy(rawHost_);
}

void Hostile::Update() {
    if (gone_) return;
    if (rawHost_) return UpdateRaw();
    if (harm_ == Harm::deaf && stopsReadingAt_ > 0 && Time::UnscaledNow() > stopsReadingAt_) {
        // It cannot learn that it was cut off, so it gives up once the server must have.
        gone_ = Time::UnscaledNow() > stopsReadingAt_ + deafSeconds;
        return;
    }
    if (!transport_) return;

    std::string outbox;
    for (const TransportEvent& event : transport_->Poll()) {
        if (event.kind == TransportEvent::Kind::Closed) gone_ = true;
        if (event.kind == TransportEvent::Kind::Opened) {
            link_ = event.link;
            if (harm_ != Harm::silent) outbox += Framed(Op::Proof, ToWire(ticket_));
        }
        if (event.kind != TransportEvent::Kind::Packet) continue;
        for (Reader messages(event.bytes); !messages.AtEnd();) {
            auto [op, reader] = Unframe(TakeFramed(messages));
            if (op != Op::Accepted) continue;
            inWorld_ = true;
            if (harm_ == Harm::deaf) {
                outbox += Framed(Op::Ready) + FramedTyped(SpawnMessage{{}, {}, playerId_});
                stopsReadingAt_ = Time::UnscaledNow() + 1;
            }
        }
    }
    if (harm_ == Harm::flood && inWorld_) {
        for (int i = 0; i < pingsAFrame; ++i) outbox += Framed(Op::Ping, ToWire(Time::UnscaledNow()));
    }
    if (link_ && !outbox.empty() && !gone_) {
        transport_->Send(*link_, Channel::Reliable, outbox);
        transport_->Flush();
    }
}

void Hostile::UpdateRaw() {
    if (harm_ == Harm::hoarder && rawSent_ && Time::UnscaledNow() > stopsSendingAt_) {
        // It cannot learn that it was cut off, so it gives up once the server must have.
        gone_ = Time::UnscaledNow() > stopsSendingAt_ + deafSeconds;
        return;
    }
    for (ENetEvent event; enet_host_service(rawHost_, &event, 0) > 0;) {
        if (event.type == ENET_EVENT_TYPE_RECEIVE) enet_packet_destroy(event.packet);
        if (event.type == ENET_EVENT_TYPE_DISCONNECT) gone_ = true;
    }
    if (rawPeer_->state != ENET_PEER_STATE_CONNECTED || std::exchange(rawSent_, true)) return;
    const std::string bytes(harm_ == Harm::hoarder ? largestPacket : oversize, 'x');
    enet_peer_send(rawPeer_, 0, enet_packet_create(bytes.data(), bytes.size(), ENET_PACKET_FLAG_RELIABLE));
    stopsSendingAt_ = Time::UnscaledNow() + hoardingSeconds;
}

}  // namespace qs
