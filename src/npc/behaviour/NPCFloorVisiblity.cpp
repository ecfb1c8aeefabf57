/*
 * Shrinks an object's children to nothing while the local player is in a building and the object
 * is on another floor. The scales are written only when the outcome changes or a check is forced.
 */
#include "npc/behaviour/NPCFloorVisiblity.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "player/avatar/Player.h"

namespace qs {

void FloorHiding::CheckFloor(const SceneObject& object, float low, float high) {
    constexpr float groundHeight = 1;
    const Player* player = Player::localPlayer.Get();
    if (!player) return;

    const float height = object.Position().y;
    // With 0.6 and 0.8 and the player at 4.0, an object at 4.5 shows and one at 5.0 does not.
    const bool onPlayersFloor = std::abs(height - player->object().Position().y) <= high && height > low;
    const bool visible = onPlayersFloor || height <= groundHeight;
    if (debugVisibilityOutput) {
        Log::Info(
            "withinHeightDifferential [{0}] | Player.localPlayer.inBuilding [{1}] | forceCheck [{2}] | "
            "hiding [{3}]",
            visible, player->inBuilding, forceCheck, hiding);
    }

    const bool hide = player->inBuilding && !visible;
    if (hide == hiding && !forceCheck) return;
    for (const auto& child : children) child->SetLocalScale(hide ? Vector3::zero : Vector3::one);
    forceCheck = false;
    hiding = hide;
}

Routine FloorHiding::ForceFloorCheck(Action check) {
    forceCheck = true;
    co_await NextFrame();
    // A physics step during the wait may have used up the first request, so it is made again.
    forceCheck = true;
    check();
}

void NPCFloorVisiblity::OnEnable() {
    Listen(Player::OnLocalPlayerConnected, [this] {
        StopAllRoutines();
        Run(ForceFloorCheck([this] { OnPhysicsStep(); }));
    });
}

}  // namespace qs
