// Compiled without access control. Nearly every mutated packet would close its connection, and joining again
// takes seconds, so these targets hand packets straight to the reader and take the closing back.
#include <map>

#include "engine/core/Time.h"
#include "engine/net/NetworkClient.h"
#include "engine/net/NetworkServer.h"
#include "foundation/profile/UserProfile.h"
#include "fuzz/FuzzTargets.h"
#include "player/avatar/Player.h"
#include "support/game/OpenDay.h"

namespace qs {
namespace {

/// An input is one message without its length or, after this byte, a whole packet.
constexpr char wholePacket = '\xFF';

std::string PacketOf(const std::string& input) {
    return input[0] == wholePacket ? input.substr(1) : Framed(Op(input[0]), input.substr(1));
}

/// A server with one player. Network IDs are the same in every scene of this kind, so inputs keep their aim.
struct Joined {
    Joined() {
        day.network().RecordTraffic("server");
        day.network().RecordTraffic("Ann");
        ann = &day.Join("Ann");
        ann->Do([&] { ann->player().SendChatMessage("Hello"); });
        day.Pass(0.2s);
        for (TestPeer* peer : {&day.server(), static_cast<TestPeer*>(ann)})
            peer->Get<LogSink>().observer = [](LogLevel, const std::string&) {};
    }

    /// What that peer has really been sent, and every call of the player's with blank arguments.
    std::vector<std::string> SeedsFor(const std::string& peerName) {
        std::vector<std::string> seeds;
        for (Reader traffic(day.network().TrafficTo(peerName)); !traffic.AtEnd();) {
            const auto [op, reader] = Unframe(TakeFramed(traffic));
            if (op != Op::Proof) seeds.push_back(char(op) + std::string(reader.Rest()));
        }
        const NetworkIdentity& identity = ann->player().Identity();
        for (std::uint8_t index = 0; identity.ComponentAt(index); ++index) {
            for (const RemoteCallBase* call : identity.ComponentAt(index)->calls_) {
                if ((call->kind_ == CallKind::Command) != (peerName == "server")) continue;
                seeds.push_back(char(Op::Call) + ToWire(identity.Id(), index, call->Id()) +
                                std::string(48, '\0'));
            }
        }
        return seeds;
    }

    OpenDay day;
    Visitor* ann;
    int inputs = 0;
};

FuzzTarget PacketTarget(const std::string& receiver, void (*deliver)(Joined&, const std::string& packet)) {
    const auto joined = std::make_shared<std::optional<Joined>>(std::in_place);
    return {(*joined)->SeedsFor(receiver), [joined, receiver, deliver](const std::string& input) {
                if (input.empty()) return;
                Joined& now = **joined;
                deliver(now, PacketOf(input));

                // Only the receiver goes on: the other side would hang up on what it is now told. What it
                // leaves unread piles up, so the scene is renewed now and then.
                constexpr int inputsPerFrame = 32;
                constexpr int inputsPerScene = 20'000;
                TestPeer& peer = receiver == "server" ? now.day.server() : *now.ann;
                if (++now.inputs % inputsPerFrame == 0) peer.Frame();
                const bool isConnected = !now.day.server().Get<NetworkServer>().Connections().empty() &&
                                         now.ann->Get<NetworkClient>().IsConnected();
                if (!isConnected || now.inputs == inputsPerScene) joined->emplace();
            }};
}

}  // namespace

FuzzTarget ServerPacketTarget() {
    return PacketTarget("server", [](Joined& joined, const std::string& packet) {
        const Peer::Scope scope(joined.day.server());
        NetworkServer& server = Service<NetworkServer>();
        Connection& connection = *server.Connections().at(0);
        server.authenticator = {
            connection, [&connection](const std::string&, auto verdict) { verdict(connection.Account()); }};
        server.ReadPacket(connection, packet);
        connection.closing_ = false;
        connection.load_ = 0;
    });
}

FuzzTarget ClientPacketTarget() {
    return PacketTarget("Ann", [](Joined& joined, const std::string& packet) {
        const Peer::Scope scope(*joined.ann);
        Service<NetworkClient>().ReadPacket(packet);
        Service<NetworkClient>().failed_ = false;
        Service<NetworkClient>().lastHeard_ = Time::UnscaledNow();
    });
}

}  // namespace qs
