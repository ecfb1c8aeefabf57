#pragma once

#include "engine/net/NetworkComponent.h"

namespace qs {

class Player;

/// Marks where new accounts start.
class SpawnOverride : public Component {
public:
    /// Metres above it at which an avatar is set down, to land.
    static constexpr float dropHeight = 5;
};

/// Lists the players on the server, and tells every client how many there are.
class PlayerManager : public NetworkComponent {
public:
    static inline PeerLocal<Ref<PlayerManager>> Instance;

    Synced<int> numPlayers{*this};
    std::vector<Ref<Player>> players;
    Ref<SpawnOverride> startSpawnOverride;

    /// On the server; null when nobody is there.
    Player* GetRandomPlayer();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnStartServer() override;
};

}  // namespace qs
