#include "engine/net/NetworkManager.h"

#include "engine/core/Strings.h"
#include "engine/net/Network.h"
#include "engine/net/NetworkClient.h"
#include "engine/net/NetworkServer.h"

namespace qs {

NetworkMode NetworkManager::Mode() const {
    if (Network::IsServerActive()) return NetworkMode::ServerOnly;
    return Network::IsClientActive() ? NetworkMode::ClientOnly : NetworkMode::Offline;
}

void NetworkManager::OnCreate() {
    Service<NetworkClient>().OnConnected.Join(*this, &NetworkManager::OnClientConnect);
    Service<NetworkClient>().OnDisconnected.Join(*this, &NetworkManager::OnClientDisconnect);
}

void NetworkManager::StartServer() {
    Service<NetworkServer>().Start(transport, listenAddress, port);
    OnStartServer();
}

void NetworkManager::StartClient() {
    const auto [host, serverPort] = SplitAddress(networkAddress, port);
    Service<NetworkClient>().Connect(transport, host, serverPort);
}

void NetworkManager::StopClient() { Service<NetworkClient>().Disconnect(); }

void NetworkManager::Shutdown() {
    Service<NetworkClient>().Close();
    Service<NetworkServer>().Stop();
}

void NetworkManager::OnClientConnect() { Service<NetworkClient>().Ready(); }

std::pair<std::string, int> SplitAddress(const std::string& address, int defaultPort) {
    const auto pieces = Split(address, ':');
    const auto port = pieces.size() == 2 ? ParseInt(pieces[1]) : std::nullopt;
    return port ? std::pair(pieces[0], *port) : std::pair(address, defaultPort);
}

}  // namespace qs
