#pragma once

#include "engine/net/Transport.h"

namespace qs {

/// Reliable and unreliable packets over UDP, on ENet.
std::unique_ptr<Transport> MakeUdpTransport();

/// Length-prefixed packets over TCP, on Asio. Unreliable ones are dropped while the link is behind.
std::unique_ptr<Transport> MakeTcpTransport();

}  // namespace qs
