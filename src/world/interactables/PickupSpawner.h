#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/net/Protocol.h"
#include "foundation/util/Singleton.h"

namespace qs {

class NetworkIdentity;

/// Marks where a pickup lies until somebody carries it off.
class PickupPoint : public Component {};

/// On the server: keeps one pickup alive for every point, and clears away those left lying elsewhere.
class PickupSpawner : public Singleton<PickupSpawner> {
public:
    struct PickupConfig {
        std::vector<std::string> pickupPrefabs;  ///< Names of networked templates; at least one.
        Ref<SceneObject> pickupParent;
        std::vector<Ref<PickupPoint>> pickupPoints;  ///< Found under the parent at the start.
    };

    static constexpr double decaySeconds = 3600;

    std::vector<PickupConfig> pickupConfigs;

    /// It has been picked up.
    void PauseDecay(NetworkIdentity& item);
    /// It has been put down.
    void ResetDecay(NetworkIdentity& item);

    /// Replaces a pickup that is going; with any other or none, fills every empty point.
    void RespawnPickup(const SceneObject* pickup);

private:
    void OnStart() override;
    Routine SpawnPickups();
    void SpawnAtPoint(const PickupPoint& point);
    Routine WatchDecay(Ref<NetworkIdentity> item, NetworkId id);

    std::map<const SceneObject*, const PickupPoint*> pickups;
    std::map<const PickupPoint*, const PickupConfig*> pickupsConfig;
    std::map<NetworkId, double> itemDecay;  ///< When each was last put down.
};

}  // namespace qs
