#include "engine/net/NetworkServer.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/net/NetworkTransform.h"

namespace qs {

void NetworkServer::Start(TransportKind kind, const std::string& address, int port) {
    auto transport = Service<TransportFactory>().Make(kind);
    port_ = transport->Listen(address, port);
    transport_ = std::move(transport);

    std::set<std::string> paths;
    for (NetworkIdentity* identity : FindAllInScene<NetworkIdentity>(Inactive::Include)) {
        if (!identity->templateName.empty()) continue;
        if (!paths.insert(identity->ScenePath()).second) {
            throw StartupError(
                Format("Two networked objects of the scene are named {}.", identity->ScenePath()));
        }
        Spawn(identity->object());
    }
}

void NetworkServer::Stop() {
    if (!transport_) return;
    while (!connections_.empty()) Drop(connections_.begin()->first);

    // No longer active from here on, or an object that is replaced when it stops would never let this end.
    transport_.reset();
    while (!Network::Spawned().empty()) Network::Spawned().rbegin()->second->Stop();
}

std::vector<Connection*> NetworkServer::Connections() const {
    std::vector<Connection*> all;
    for (const auto& [link, connection] : connections_) all.push_back(connection.get());
    return all;
}

int NetworkServer::PlayerCount() const {
    return int(std::ranges::count_if(connections_,
                                     [](const auto& entry) { return entry.second->player_ != nullptr; }));
}

void NetworkServer::Receive() {
    if (!transport_) return;
    for (const TransportEvent& event : transport_->Poll()) {
        if (event.kind == TransportEvent::Kind::Opened) {
            Open(event.link);
        } else if (event.kind == TransportEvent::Kind::Closed) {
            Drop(event.link);
        } else if (const auto found = connections_.find(event.link); found != connections_.end()) {
            ReadPacket(*found->second, event.bytes);
        }
    }
    for (const auto& [link, connection] : connections_) {
        while (!connection->proving_ && !connection->waiting_.empty()) {
            const std::string framed = std::move(connection->waiting_.front());
            connection->waiting_.pop_front();
            connection->waitingBytes_ -= framed.size();
            HandleMessage(*connection, framed);
        }
        Watch(*connection);
    }
    DropClosing();
}

void NetworkServer::Send() {
    if (!transport_) return;
    DropClosing();
    SendChanges();
    snapshots_.Update(*this, *transport_);
    for (const auto& [link, connection] : connections_) connection->outbox_.SendTo(*transport_, link);
    transport_->Flush();
}

void NetworkServer::Open(LinkId link) {
    // Far more than arrive in the seconds that a proof takes, even when a crowd comes at once; each holds at
    // most a packet of largestUntrustedPacket, and what waits for its proof.
    constexpr long mostUnproved = 256;
    const long unproved =
        std::ranges::count_if(connections_, [](const auto& entry) { return !entry.second->authenticated_; });
    auto& connection = *(connections_[link] = std::make_unique<Connection>(link));
    if (unproved >= mostUnproved) connection.Close("too many links have not proved an account yet");
}

void NetworkServer::ReadPacket(Connection& connection, std::string_view packet) {
    connection.lastHeard_ = Time::UnscaledNow();
    connection.lastMessageTime_ = Time::Now();
    try {
        for (Reader reader(packet); !reader.AtEnd() && !connection.closing_;) {
            const std::string_view framed = TakeFramed(reader);
            if (!connection.Allows(framed.size())) {
                connection.Close("it sends too much");
            } else if (connection.proving_ || !connection.waiting_.empty()) {
                connection.waitingBytes_ += framed.size();
                connection.waiting_.emplace_back(framed);
                if (!connection.authenticated_ && connection.waitingBytes_ > largestUntrustedPacket)
                    connection.Close("it sends too much before its proof");
            } else {
                HandleMessage(connection, framed);
            }
        }
    } catch (const WireError& error) {
        connection.Close(error.what());
    }
}

void NetworkServer::HandleMessage(Connection& connection, std::string_view framed) {
    if (connection.closing_) return;
    try {
        auto [op, reader] = Unframe(framed);
        if (op != Op::Proof && !connection.authenticated_) throw WireError("a message came before its proof");
        switch (op) {
            case Op::Proof: CheckProof(connection, GeneratedNetworkCode::Read<std::string>(reader)); break;
            case Op::Ready: MakeReady(connection); break;
            case Op::Ping: connection.SendFramed(Framed(Op::Pong, reader.TakeBytes(sizeof(double)))); break;
            case Op::Typed: handlers_.Dispatch(connection, reader); break;
            case Op::Call: HandleCall(connection, reader); break;
            case Op::OwnerPose: NetworkTransform::ReceiveFromOwner(connection, reader); break;
            default: throw WireError("a message that no client sends");
        }
    } catch (const WireError& error) {
        connection.Close(error.what());
    }
}

void NetworkServer::HandleCall(Connection& connection, Reader& reader) {
    auto* component = GeneratedNetworkCode::Read<NetworkComponent*>(reader);
    if (!component) return;  // Destroyed while the command was on its way.
    if (component->OwnerConnection() == &connection) return component->ReceiveCall(reader);
    Log::Warning("Connection {} sent a command for '{}', which it does not own", connection.Id(),
                 component->object().name);
}

void NetworkServer::CheckProof(Connection& connection, const std::string& credential) {
    // What the link's account has done is its own; another account starts on a link of its own.
    if (connection.authenticated_ || connection.proving_)
        return connection.Close("it tried to prove an account a second time");
    if (!authenticator) return ApplyVerdict(connection, ProvedAccount{});
    connection.proving_ = true;
    const auto apply = [this, &connection](std::optional<ProvedAccount> account) {
        ApplyVerdict(connection, account);
    };
    authenticator(credential, {connection, apply});
}

void NetworkServer::ApplyVerdict(Connection& connection, const std::optional<ProvedAccount>& account) {
    connection.proving_ = false;
    if (!account) return connection.Close("it could not prove its account");
    connection.account_ = *account;
    connection.authenticated_ = true;
    transport_->Trust(connection.Id());
    connection.SendFramed(Framed(Op::Accepted));
    // An account has one avatar here: the newest session takes over from any older one.
    for (const auto& [link, other] : connections_) {
        if (other.get() != &connection && other->authenticated_ && !account->id.empty() &&
            other->account_.id == account->id)
            other->Close("its account has joined again, on another link");
    }
}

void NetworkServer::Watch(Connection& connection) {
    constexpr double longestProof = 20;
    constexpr std::size_t largestBacklog = 4 * largestPacket;
    const double now = Time::UnscaledNow();
    const bool unproved = connection.proving_ || !connection.authenticated_;
    if (unproved && now - connection.provingSince_ > longestProof)
        connection.Close("it did not prove its account in time");
    if (now - connection.lastHeard_ > longestSilence) connection.Close("it has gone silent");
    if (transport_->Backlog(connection.Id()) > largestBacklog)
        connection.Close("it does not read what it is sent");
}

void NetworkServer::DropClosing() {
    std::vector<LinkId> closing;
    for (const auto& [link, connection] : connections_) {
        if (connection->closing_) closing.push_back(link);
    }
    for (const LinkId link : closing) Drop(link);
}

void NetworkServer::Drop(LinkId link) {
    std::erase_if(audience_, [link](const Connection* each) { return each->Id() == link; });
    const auto node = connections_.extract(link);
    if (!node) return;
    transport_->Close(link);
    if (NetworkIdentity* player = node.mapped()->player_) player->object().DestroyNow();
}

}  // namespace qs
