/*
 * A thread polls one UDP socket every 2 ms, rolls a die for each datagram that has come, and
 * queues the survivors with a due time and a destination. The client sends to port, so the server
 * sees the relay as its peer and answers to it. What comes from the server's port goes to the
 * latest other sender.
 */
#pragma once

#include <deque>
#include <random>
#include <thread>

#include <netinet/in.h>
#include <unistd.h>

#include "support/game/RealPrograms.h"

namespace qs {

/// Stands between one client and a server on loopback. Each way, it drops a fifth of the datagrams and holds
/// the rest for 200 ms.
class LossyRelay {
public:
    explicit LossyRelay(int serverPort) : server_(Loopback(serverPort)) {
        const sockaddr_in own = Loopback(port);
        if (bind(socket_, reinterpret_cast<const sockaddr*>(&own), sizeof own) != 0)
            throw std::runtime_error("The relay cannot listen.");
        thread_ = std::jthread([this](std::stop_token stop) {
            for (; !stop.stop_requested(); std::this_thread::sleep_for(2ms)) Relay();
            close(socket_);
        });
    }

    const int port = FreePort();

private:
    struct Held {
        std::chrono::steady_clock::time_point due;
        sockaddr_in to;
        std::string bytes;
    };

    static sockaddr_in Loopback(int port) {
        return {AF_INET, htons(std::uint16_t(port)), {htonl(INADDR_LOOPBACK)}};
    }

    void Relay() {
        const auto now = std::chrono::steady_clock::now();
        for (;;) {
            char bytes[4096];
            sockaddr_in from{};
            socklen_t size = sizeof from;
            const auto count =
                recvfrom(socket_, bytes, sizeof bytes, 0, reinterpret_cast<sockaddr*>(&from), &size);
            // On a non-blocking socket this ends the pass once nothing more waits. An empty
            // datagram counts 0 and is relayed too.
            if (count < 0) break;
            const bool fromServer = from.sin_port == server_.sin_port;
            if (!fromServer) client_ = from;
            if (dice_() % 5 != 0)
                held_.push_back({now + 200ms, fromServer ? client_ : server_, std::string(bytes, count)});
        }
        // All are held equally long, so the queue is in order of due time and the loop can stop at
        // the first that must wait.
        for (; !held_.empty() && held_.front().due <= now; held_.pop_front()) {
            const Held& next = held_.front();
            sendto(socket_, next.bytes.data(), next.bytes.size(), 0,
                   reinterpret_cast<const sockaddr*>(&next.to), sizeof next.to);
        }
    }

    const int socket_ = socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    sockaddr_in server_;
    sockaddr_in client_{};
    std::mt19937 dice_{std::uint32_t(port)};
    std::deque<Held> held_;
    // Declared last to be destroyed first: that stops and joins the thread while the queue and
    // addresses still exist.
    std::jthread thread_;
};

}  // namespace qs
