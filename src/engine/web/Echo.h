#pragma once

#include <optional>
#include <string>

namespace qs {

/// Pings a host and waits up to 5 seconds: milliseconds, or nothing. Uses an ICMP socket or, where the system
/// denies those, its `ping` program.
std::optional<int> SendEcho(const std::string& address);

}  // namespace qs
