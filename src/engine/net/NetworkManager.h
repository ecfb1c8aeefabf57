#pragma once

#include "engine/core/Component.h"
#include "engine/net/Transport.h"

namespace qs {

enum class NetworkMode { Offline, ServerOnly, ClientOnly };

/// The scene's handle on the networking layer: where to listen or connect, and when. The game derives from
/// it.
class NetworkManager : public Component {
public:
    TransportKind transport = TransportKind::ReliableUdp;
    std::string listenAddress = "127.0.0.1";
    int port = 0;

    /// A host, or "host:port" for a server on another port.
    std::string networkAddress = "localhost";

    NetworkMode Mode() const;

    /// Throws StartupError when it cannot listen.
    void StartServer();
    void StartClient();

    /// OnClientDisconnect follows.
    void StopClient();

    /// Stops either side without a word to the hooks.
    void Shutdown();

protected:
    /// Overrides call these first.
    void OnCreate() override;
    void OnDestroy() override { Shutdown(); }

    /// The server has accepted this client, which now asks for the world.
    virtual void OnClientConnect();

    /// The connection has closed or was never made.
    virtual void OnClientDisconnect() {}

    /// The server listens, and the scene's objects have started.
    virtual void OnStartServer() {}
};

/// Splits "host:port"; a bare host keeps `defaultPort`.
std::pair<std::string, int> SplitAddress(const std::string& address, int defaultPort);

}  // namespace qs
