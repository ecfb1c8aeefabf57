/*
 * Keeps the server's list of players from the connect and disconnect events, and copies its length
 * into a synced count after each change.
 */
#include "foundation/network/PlayerManager.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "player/avatar/Player.h"

namespace qs {

void PlayerManager::OnCreate() {
    Instance = this;
    Log::Info("Player Manager instanced");
}

void PlayerManager::OnStart() {
    Application::targetFrameRate = Application::IsMobile() ? 30 : 60;
    Log::Info("Player Manager has spawned in");
    Log::Info("Quarrystone v.{}{}", Application::version.Get(), IsServer() ? " server" : " client");
    Log::Info("Server settings done for player manager");
}

void PlayerManager::OnStartServer() {
    Listen(Player::OnPlayerConnected, [this](Ref<Player> player) {
        players.push_back(player);
        numPlayers = int(players.size());
    });
    Listen(Player::OnPlayerDisconnected, [this](Ref<Player> player) {
        // A player who is not listed changes nothing here, and the count is taken from the list's
        // size rather than counted down, so the two cannot drift apart.
        std::erase_if(players, [&](const Player* listed) { return listed == player; });
        numPlayers = int(players.size());
    });
}

Player* PlayerManager::GetRandomPlayer() {
    // An empty list gives null before the pick, so callers must test the result.
    if (!RequireServer() || players.empty()) return nullptr;
    return Random::Pick(players);
}

}  // namespace qs
