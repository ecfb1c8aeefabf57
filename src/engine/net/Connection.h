#pragma once

#include <deque>

#include "engine/core/Ref.h"
#include "engine/net/Protocol.h"

namespace qs {

/// Who a connection has proved to be.
struct ProvedAccount {
    std::string id;
    std::string email;
    bool staff = false;
};

/// One client, as the server sees it. A Ref to it empties when it closes.
class Connection : public Object {
public:
    explicit Connection(LinkId link);

    LinkId Id() const { return link_; }
    const ProvedAccount& Account() const { return account_; }

    /// It has asked for the world, and hears of every spawned object.
    bool IsReady() const { return ready_; }

    /// In game time. A client that is alive is heard from every two seconds.
    double LastMessageTime() const { return lastMessageTime_; }

    NetworkIdentity* PlayerObject() const { return player_; }

    template <Record Message>
    void Send(const Message& message) {
        SendFramed(FramedTyped(message));
    }
    void SendFramed(std::string_view framed) { outbox_.Add(framed); }

    /// Logs the reason, reads nothing more from it, and closes it before the frame ends.
    void Close(std::string_view reason);

private:
    friend class NetworkServer;

    /// Counts a message against what a client may send; false for a flood.
    bool Allows(std::size_t bytes);

    LinkId link_;
    ProvedAccount account_;
    Ref<NetworkIdentity> player_;
    Outbox outbox_;
    bool authenticated_ = false;
    bool ready_ = false;
    long arrival_ = 0;  ///< Its place in the order of becoming ready, from 1.
    bool closing_ = false;

    /// While a proof is being checked, what follows it waits here, so that it runs as the proved account.
    bool proving_ = false;
    std::deque<std::string> waiting_;
    std::size_t waitingBytes_ = 0;

    double provingSince_;
    double lastMessageTime_;
    double lastHeard_;  ///< Unscaled, as the two below.
    double lastCounted_;
    double load_ = 0;  ///< Seconds' worth of allowance that it has used up.
};

}  // namespace qs
