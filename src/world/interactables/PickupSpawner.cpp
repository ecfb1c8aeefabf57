/*
 * Stocks pickup points on a dedicated server and removes pickups left lying too long. SpawnPickups
 * fills the points once the server is active; the pickups map then ties each live object to its
 * point, so that RespawnPickup knows what to refill. Decay times are kept by network ID, and a
 * routine watches each timed item.
 */
#include "world/interactables/PickupSpawner.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/net/Network.h"
#include "foundation/network/QSNetworkManager.h"

namespace qs {

void PickupSpawner::OnStart() {
    if (QSNetworkManager::dedicatedServer) Run(SpawnPickups());
}

Routine PickupSpawner::SpawnPickups() {
    co_await Until(Network::IsServerActive);
    for (PickupConfig& config : pickupConfigs) {
        for (PickupPoint* point : config.pickupParent->FindAllInChildren<PickupPoint>()) {
            // A point under two parents belongs to the first.
            if (!pickupsConfig.emplace(point, &config).second) continue;
            config.pickupPoints.emplace_back(point);
            SpawnAtPoint(*point);
        }
    }
}

void PickupSpawner::SpawnAtPoint(const PickupPoint& point) {
    const std::string& recipe = Random::Pick(pickupsConfig.at(&point)->pickupPrefabs);
    SceneObject& pickup = Network::Create(recipe, Pose{point.object().Position()});
    pickups[&pickup] = &point;
    Service<NetworkServer>().Spawn(pickup);
}

void PickupSpawner::RespawnPickup(const SceneObject* pickup) {
    // Taken out before the server check, so that a stopping server forgets the pickup but spawns
    // nothing.
    const auto going = pickups.extract(pickup);
    if (!Network::IsServerActive()) return;
    if (going) return SpawnAtPoint(*going.mapped());

    // Reached with null or a pickup no longer in the map: fills each point that no live pickup
    // claims.
    for (const PickupConfig& config : pickupConfigs) {
        for (const PickupPoint* point : config.pickupPoints) {
            const bool isFilled =
                std::ranges::any_of(pickups, [&](const auto& live) { return live.second == point; });
            if (!isFilled) SpawnAtPoint(*point);
        }
    }
}

void PickupSpawner::PauseDecay(NetworkIdentity& item) { itemDecay.erase(item.Id()); }

void PickupSpawner::ResetDecay(NetworkIdentity& item) {
    // For an item already timed, only the time is renewed; its running watcher reads it at the
    // next look.
    const bool isNew = itemDecay.insert_or_assign(item.Id(), Time::Now()).second;
    if (isNew) Run(WatchDecay(item, item.Id()));
}

Routine PickupSpawner::WatchDecay(Ref<NetworkIdentity> item, NetworkId id) {
    while (item && itemDecay.contains(id) && Time::Now() - itemDecay[id] < decaySeconds) co_await Seconds(1);
    // Only one erase succeeds, so if a pause and a reset within a second leave two watchers, just
    // one destroys the item.
    const bool wasLying = itemDecay.erase(id) > 0;
    if (!item || !wasLying) co_return;

    // Frees the point first, so that the refill scan sees it as empty.
    pickups.erase(&item->object());
    item->object().Destroy();
    co_await Until([item] { return !item; });
    RespawnPickup(nullptr);
}

}  // namespace qs
