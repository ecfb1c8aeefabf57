/*
 * Runs one connection to a server, from the attempt to its teardown. Receive polls the transport:
 * an opened link leads to a proof, and once the server accepts it, SendFramed lets messages
 * through to the outbox, which Send flushes. A handler may close the connection while a packet is
 * being read, so the reading loops hold a token of the attempt and stop when it dies.
 */
#include "engine/net/NetworkClient.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/net/NetworkTransform.h"
#include "engine/net/Snapshots.h"

namespace qs {

void NetworkClient::Connect(TransportKind kind, const std::string& host, int port) {
    Close();
    transport_ = Service<TransportFactory>().Make(kind);
    transport_->Connect(host, port);
    // Counting silence from now makes the limit in Receive cover an attempt that never opens. The
    // first ping is due as soon as the server accepts.
    startedAt_ = lastHeard_ = nextPing_ = Time::UnscaledNow();
    roundTrip_ = 0;
}

void NetworkClient::Disconnect() {
    if (!transport_) return;
    Close();
    OnDisconnected.Raise();
}

void NetworkClient::Close() {
    if (!transport_) return;
    // Ends the tokens given out so far, which stops a Receive or ReadPacket that is still running
    // further up the stack.
    attempt_.Restart();
    proof_.Restart();
    // Needs both the link and the transport, so it has to come before they are reset.
    Flush();
    while (!Network::Spawned().empty()) RemoveCopy(*Network::Spawned().rbegin()->second);
    transport_.reset();
    link_.reset();
    heldBack_.reset();
    outbox_ = {};
    sceneObjects_.clear();
    accepted_ = worldSent_ = failed_ = false;
}

void NetworkClient::Reauthenticate() {
    if (!link_) return;
    // A list that already exists is kept: if a second proof is requested before the first has
    // gone, the messages held so far still wait for it.
    if (!heldBack_) heldBack_.emplace();
    proof_.Restart();  // The answer to an earlier request would prove an earlier account.
    if (!credentials) return SendProof("");
    credentials({proof_.Token(),
                 [this](std::optional<std::string> credential) { SendProof(std::move(credential)); }});
}

void NetworkClient::SendProof(std::optional<std::string> credential) {
    // No credential means that fetching it failed; an empty one is still sent as a proof.
    if (!credential) return Fail();
    outbox_.Add(Framed(Op::Proof, ToWire(*credential)));
    for (const std::string& framed : *heldBack_) outbox_.Add(framed);
    heldBack_.reset();
}

void NetworkClient::SendFramed(std::string_view framed, Channel channel) {
    // Before acceptance a message is dropped, not queued, so callers wait for OnConnected.
    if (!accepted_) return;
    // Unreliable messages skip both the outbox and the held-back list, so they can overtake
    // reliable ones sent earlier.
    if (channel == Channel::Unreliable) {
        transport_->Send(*link_, channel, framed);
    } else if (heldBack_) {
        heldBack_->emplace_back(framed);
    } else {
        outbox_.Add(framed);
    }
}

// Only sets a flag. Receive acts on it after its loop, so the transport is not destroyed while its
// events are being handled.
void NetworkClient::Fail() { failed_ = true; }

void NetworkClient::Receive() {
    if (!transport_) return;
    const LifeToken attempt = attempt_.Token();
    for (const TransportEvent& event : transport_->Poll()) {
        if (failed_) break;
        lastHeard_ = Time::UnscaledNow();
        if (event.kind == TransportEvent::Kind::Opened) {
            link_ = event.link;
            Reauthenticate();
        } else if (event.kind == TransportEvent::Kind::Packet) {
            ReadPacket(event.bytes);
        } else {
            Fail();
        }
        if (!attempt.IsAlive()) return;  // A handler closed the connection.
    }
    if (Time::UnscaledNow() - lastHeard_ > longestSilence) Fail();

    // An attempt lasts a second at least, so that a caller who retries at once does not spin.
    if (failed_ && (accepted_ || Time::UnscaledNow() - startedAt_ >= 1)) Disconnect();
}

void NetworkClient::Send() {
    constexpr double pingInterval = 2;
    if (accepted_ && Time::UnscaledNow() >= nextPing_) {
        nextPing_ = Time::UnscaledNow() + pingInterval;
        // The server's answer is compared with this same clock, so the two machines' clocks need
        // not agree.
        outbox_.Add(Framed(Op::Ping, ToWire(Time::UnscaledNow())));
    }
    Flush();
}

void NetworkClient::Flush() {
    if (!link_) return;
    outbox_.SendTo(*transport_, *link_);
    transport_->Flush();
}

void NetworkClient::ReadPacket(std::string_view packet) {
    const LifeToken attempt = attempt_.Token();
    try {
        for (Reader messages(packet); !messages.AtEnd() && attempt.IsAlive();) {
            // Each message is read through its own reader, so one that is abandoned halfway, for
            // an object this client lacks, does not displace the next.
            auto [op, reader] = Unframe(TakeFramed(messages));
            HandleMessage(op, reader);
        }
    } catch (const std::exception& error) {
        Log::Warning("Closing the connection to the server: {}", error.what());
        Fail();
    }
}

void NetworkClient::HandleMessage(Op op, Reader& reader) {
    switch (op) {
        case Op::Accepted:
            if (!std::exchange(accepted_, true)) OnConnected.Raise();
            break;
        case Op::Pong: {
            // The first sample is taken whole and later ones count for 0.3: an average of 0.1 s
            // and a sample of 0.2 s give 0.13 s. Samples that are negative or too long are
            // ignored.
            const double sample = Time::UnscaledNow() - reader.Take<double>();
            if (sample >= 0 && sample < longestSilence)
                roundTrip_ = roundTrip_ == 0 ? sample : Lerp(roundTrip_, sample, 0.3F);
            break;
        }
        case Op::Typed: handlers_.Dispatch(reader); break;
        case Op::Spawn: SpawnCopy(reader); break;
        case Op::WorldSent: StartWorld(); break;
        case Op::Despawn:
            if (auto* identity = GeneratedNetworkCode::Read<NetworkIdentity*>(reader)) {
                RemoveCopy(*identity);
                identity->hiddenByServer_ = true;
                identity->object().SetActive(false);
            }
            break;
        case Op::Authority:
            if (auto* identity = GeneratedNetworkCode::Read<NetworkIdentity*>(reader))
                identity->authority_ = reader.TakeBool();
            break;
        case Op::State:
            if (auto* component = GeneratedNetworkCode::Read<NetworkComponent*>(reader))
                component->ReadDelta(reader);
            break;
        case Op::Call:
            if (auto* component = GeneratedNetworkCode::Read<NetworkComponent*>(reader))
                component->ReceiveCall(reader);
            break;
        case Op::Snapshot: ReadSnapshot(reader); break;
        case Op::Scale: NetworkTransform::ReceiveScale(reader); break;
        case Op::PutBack: NetworkTransform::ReceivePutBack(reader); break;
        default: throw WireError("a message that no server sends");
    }
}

}  // namespace qs
