#pragma once

#include "engine/core/Record.h"

namespace qs {

struct ServerAddressTransport {
    static constexpr int tcp = 1;

    MaybeText address;       ///< A host, or "host:port".
    int transportIndex = 0;  ///< Anything but `tcp` is reliable UDP.
};
QS_RECORD(ServerAddressTransport, address, transportIndex)

/// The server list, under the backend's key "ConnectionData".
struct ConnectionData {
    std::vector<Shared<ServerAddressTransport>> serverAddresses;
};
QS_RECORD(ConnectionData, serverAddresses)

/// Shared by the account manager, which chooses the server, and the network manager, which dials it.
struct ConnectionSettings {
    std::vector<Shared<ServerAddressTransport>> serverAddresses;
    std::string serverAddress;  ///< The chosen one.
    bool localHostOverride = false;
    int serverIndexOverride = -1;  ///< 0 or more picks that entry without pinging.
};

}  // namespace qs
