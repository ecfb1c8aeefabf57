#pragma once

#include "engine/core/Record.h"
#include "engine/physics/TriggerListener.h"
#include "foundation/util/Singleton.h"

namespace qs {

class Collider;
struct WardrobeItem;
struct WardrobeUnlocks;

/// The dungeon's reward zone, on a trigger. Its position is also where a fallen avatar lands.
class DungeonSpawn : public Singleton<DungeonSpawn>, public TriggerListener {
public:
    /// Metres above it at which a fallen avatar is set down.
    static constexpr float landingHeight = 3;

    float timeToEarnItem = 240;  ///< Seconds still to be spent inside; all visits count.
    WardrobeItem* wardrobeItem = nullptr;
    bool inTrigger = false;
    bool found = false;
    bool unlocked = false;

private:
    void OnEnable() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void OnPhysicsStep() override;
    void CheckUnlock(const Shared<WardrobeUnlocks>& unlocks);
};

}  // namespace qs
