/*
 * Rewards the local player with a wardrobe item for time spent inside a trigger. Enter and exit
 * only set inTrigger; the physics step does the counting and the award. An update of the profile's
 * unlocks runs CheckUnlock, which decides whether the wait still applies.
 */
#include "world/interactables/DungeonSpawn.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "foundation/profile/ProfileData.h"
#include "foundation/profile/UserProfile.h"
#include "player/avatar/Player.h"
#include "player/wardrobe/Wardrobe.h"
#include "player/wardrobe/WardrobeItem.h"
#include "world/LocalPlayer.h"
#include "world/items/UIItemModalDisplayReward.h"

namespace qs {

void DungeonSpawn::OnEnable() {
    Listen(UserProfile::OnWardrobeUnlocksUpdated, &DungeonSpawn::CheckUnlock);
    Listen(Player::OnLocalPlayerConnected, [this] { inTrigger = false; });
}

void DungeonSpawn::OnTriggerEnter(Collider& other) {
    if (IsLocalPlayers(other)) inTrigger = true;
}

void DungeonSpawn::OnTriggerExit(Collider& other) {
    if (IsLocalPlayers(other)) inTrigger = false;
}

void DungeonSpawn::OnPhysicsStep() {
    if (!inTrigger || !Player::localPlayer || found || wardrobeItem->itemUnlocked) return;
    timeToEarnItem -= Time::physicsStep;
    // An item already among the profile's unlocks is handed over without the wait.
    if (timeToEarnItem > 0 && !unlocked) return;

    // Makes the guard above stop later steps, so that the award is not repeated unless CheckUnlock
    // clears the flag.
    found = true;
    Wardrobe::localPlayerWardrobe->UnlockItem(*wardrobeItem);
    UIItemModalDisplayReward::Instance()->SetWardrobeItem(*wardrobeItem);
}

void DungeonSpawn::CheckUnlock(const Shared<WardrobeUnlocks>& unlocks) {
    Log::Info("Checking Unlocks for DungeonSpawn");
    unlocked = std::ranges::any_of(unlocks->itemIDs,
                                   [&](const std::string& id) { return id == wardrobeItem->itemID; });
    found = false;
}

}  // namespace qs
