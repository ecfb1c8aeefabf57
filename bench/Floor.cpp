#include "Floor.h"

#include <thread>

#include <enet/enet.h>

namespace qs {

using std::chrono::steady_clock;

int ServeFloor(const std::vector<std::string>& arguments) {
    ENetAddress address{.port = enet_uint16(std::stoi(arguments.at(1)))};
    const std::array perSecond{std::stod(arguments.at(2)),
                               std::stod(arguments.at(3))};  // Reliable, unreliable.
    const std::string payload(std::stoul(arguments.at(4)), 'x');
    enet_initialize();
    enet_address_set_host(&address, "127.0.0.1");
    ENetHost* host = enet_host_create(&address, 2048, 2, 0, 0);
    enet_socket_set_option(host->socket, ENET_SOCKOPT_RCVBUF, 4 << 20);
    Log::Info("The floor listens");

    std::array<double, 2> owed{};
    for (auto frame = steady_clock::now();; std::this_thread::sleep_until(frame += 16667us)) {
        for (ENetEvent event;
             enet_host_check_events(host, &event) > 0 || enet_host_service(host, &event, 0) > 0;) {
            if (event.type == ENET_EVENT_TYPE_RECEIVE) enet_packet_destroy(event.packet);
        }
        for (enet_uint8 channel = 0; channel < 2; ++channel) {
            const auto flags =
                channel == 0 ? ENET_PACKET_FLAG_RELIABLE : ENET_PACKET_FLAG_UNRELIABLE_FRAGMENT;
            for (owed[channel] += perSecond[channel] / 60; owed[channel] >= 1; --owed[channel]) {
                enet_host_broadcast(host, channel, enet_packet_create(payload.data(), payload.size(), flags));
            }
        }
        enet_host_flush(host);
    }
}

double MeasureFloor(int peers, const Traffic& traffic, double seconds) {
    const auto perPeer = [&](long count) { return double(count) / seconds / peers; };
    const int port = FreePort();
    RealPrograms programs;
    RunningProgram& floor =
        programs.Start({"quarrystone-bench", "--floor", std::to_string(port),
                        std::to_string(perPeer(traffic.packetsDown - traffic.snapshotsDown)),
                        std::to_string(perPeer(traffic.snapshotsDown)),
                        std::to_string(traffic.bytesDown / traffic.packetsDown)});
    if (!floor.Says("listens")) throw std::runtime_error(floor.LogText());
    PinToOneCore(floor);

    std::vector<std::unique_ptr<Transport>> clients;
    for (int peer = 0; peer < peers; ++peer) clients.push_back(DialServer(port));

    const std::string payload(std::size_t(traffic.bytesUp / traffic.packetsUp), 'x');
    const auto start = steady_clock::now();
    long sent = 0;
    const auto exchange = [&] {
        constexpr LinkId onlyLink = 1;
        for (; double(sent) <
               Duration(steady_clock::now() - start).count() * perPeer(traffic.packetsUp) * peers;
             ++sent) {
            clients[sent % peers]->Send(onlyLink, Channel::Unreliable, payload);
        }
        for (const auto& client : clients) client->Poll();
        return true;
    };
    RunFor(2, exchange);
    const double before = CpuSeconds(floor);
    const double span = std::min(seconds, 10.0);
    RunFor(span, exchange);
    return (CpuSeconds(floor) - before) / span;
}

}  // namespace qs
