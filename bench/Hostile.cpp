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
        const std::string name = Format("Hostile {}", number);
        LogInAsPlayer(*this, Format("hostile-{}", number),
                      harm == Harm::bigView ? FullProfile(name) : BotProfile(name), admitted,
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
            if (op == Op::Spawn && avatar_ == 0) {
                const auto id = reader.Take<NetworkId>();
                reader.TakeBool();
                const bool player = GeneratedNetworkCode::Read<std::string>(reader) == "Player";
                if (player && reader.TakeBool()) avatar_ = id;
            }
            if (op != Op::Accepted) continue;
            inWorld_ = true;
            if (harm_ != Harm::flood)
                outbox += Framed(Op::Ready) + FramedTyped(SpawnMessage{{}, {}, playerId_});
            if (harm_ == Harm::deaf) stopsReadingAt_ = Time::UnscaledNow() + 1;
        }
    }
    if (harm_ == Harm::flood && inWorld_) {
        for (int i = 0; i < pingsAFrame; ++i) outbox += Framed(Op::Ping, ToWire(Time::UnscaledNow()));
    }
    if (avatar_ != 0) Harass(outbox);
    if (link_ && !outbox.empty() && !gone_) {
        transport_->Send(*link_, Channel::Reliable, outbox);
        transport_->Flush();
    }
}

void Hostile::Harass(std::string& outbox) {
    enum Part : std::uint8_t { player, userProfile, emotions };
    const auto command = [&](Part part, const char* name, const auto&... args) {
        outbox += Framed(Op::Call, ToWire(avatar_, std::uint8_t(part), WireId(name), args...));
    };
    ++frames_;
    if (frames_ % 50 == 1) command(player, "CmdHeartBeat");
    if (harm_ == Harm::relayer) {
        // One a frame, about a hundred a second: within what a connection may send, far beyond each rate.
        switch (frames_ % 6) {
            case 0: command(player, "CmdSendChatMessage", MaybeText(Format("Spam {}", frames_))); break;
            case 1: command(emotions, "CmdSetEmote", int(frames_ % 9 + 1)); break;
            case 2: command(player, "CmdThrowHat"); break;
            case 3: command(player, "CmdPhotoMode", frames_ % 12 == 3); break;
            case 4: command(player, "CmdTakePhoto"); break;
            default: command(player, "CmdTriggerSkateboard", frames_ % 12 == 5); break;
        }
    } else if (harm_ == Harm::lister) {
        if (frames_ % 100 == 0) {
            command(player, "CmdUpdateActionIDs", std::vector<int>(200'000, 0));
        } else {
            command(player, "CmdUpdateActionIDs", std::vector<int>{int(frames_ % 2)});
        }
    } else if (harm_ == Harm::bigView && frames_ % 100 == 2) {
        const auto profile = FullProfile(Format("Big {}", frames_));
        command(userProfile, "CmdUpdateProfileToClients", profile);
        command(userProfile, "CmdUpdateQuestProgression", profile->questProgression);
        command(userProfile, "CmdUpdateWardrobeUnlocks", profile->wardrobeUnlocks);
        const auto larger = Shared<WardrobeUnlocks>::New(*profile->wardrobeUnlocks);
        larger->itemIDs.emplace_back(std::string(ProfileData::largestPublicView / 2, 'q'));
        command(userProfile, "CmdUpdateWardrobeUnlocks", larger);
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
