#include "engine/web/Echo.h"

#include <array>
#include <chrono>
#include <cmath>
#include <memory>

#include <netdb.h>
#include <netinet/icmp6.h>
#include <netinet/ip_icmp.h>
#include <poll.h>
#include <sys/socket.h>

#include "engine/core/Strings.h"
#include "engine/device/FileHandle.h"
#include "engine/device/Process.h"

namespace qs {
namespace {

constexpr int patience = 5;  // Seconds.

std::optional<int> EchoOverSocket(int socket, const addrinfo& host) {
    // The kernel fills in the identifier and the checksum, and hands us only the reply to this request.
    std::array<std::uint8_t, 16> packet{};
    packet[0] = host.ai_family == AF_INET ? ICMP_ECHO : ICMP6_ECHO_REQUEST;
    const auto start = std::chrono::steady_clock::now();
    pollfd reply{.fd = socket, .events = POLLIN};
    if (sendto(socket, packet.data(), packet.size(), 0, host.ai_addr, host.ai_addrlen) < 0 ||
        poll(&reply, 1, patience * 1000) != 1 ||
        recv(socket, packet.data(), packet.size(), MSG_DONTWAIT) <= 0) {
        return {};
    }
    return int(
        std::chrono::round<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count());
}

std::optional<int> EchoThroughProgram(const addrinfo& host) {
    // The program is given the number that the name stood for, so no text can pass as one of its options.
    std::array<char, NI_MAXHOST> number{};
    if (getnameinfo(host.ai_addr, host.ai_addrlen, number.data(), number.size(), nullptr, 0, NI_NUMERICHOST))
        return {};
    const std::string report =
        OutputOf({"ping", "-n", "-c1", "-W" + std::to_string(patience), number.data()});
    const std::size_t label = report.find("time=");
    if (label == report.npos) return {};
    const std::optional<float> time = ParseFloat(Split(report.substr(label + 5), ' ').front());
    return time ? std::optional(int(std::lround(*time))) : std::nullopt;
}

}  // namespace

std::optional<int> SendEcho(const std::string& address) {
    const addrinfo wanted{.ai_socktype = SOCK_DGRAM};
    addrinfo* found = nullptr;
    if (getaddrinfo(address.c_str(), nullptr, &wanted, &found) != 0 || !found) return {};
    const std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> hosts(found, freeaddrinfo);

    // IPv4 when the name has both, since a route for it is the more likely to exist.
    const addrinfo* host = found;
    while (host && host->ai_family != AF_INET) host = host->ai_next;
    if (!host) host = found;

    const int protocol = host->ai_family == AF_INET ? int(IPPROTO_ICMP) : int(IPPROTO_ICMPV6);
    const FileHandle icmp(socket(host->ai_family, SOCK_DGRAM | SOCK_CLOEXEC, protocol));
    return icmp ? EchoOverSocket(icmp.Get(), *host) : EchoThroughProgram(*host);
}

}  // namespace qs
