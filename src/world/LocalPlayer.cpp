/*
 * Answers questions about the local avatar for code in the world.
 */
#include "world/LocalPlayer.h"

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "foundation/profile/UserProfile.h"
#include "player/avatar/Player.h"

namespace qs {

bool IsLocalPlayers(const Collider& collider) {
    const RigidBody* body = collider.Body();
    // Comparing the body's object makes every collider on that rigid body count; without a body or
    // a local player the answer is false.
    return Player::localPlayer && body && &body->object() == &Player::localPlayer->object();
}

Faction LocalFaction() { return Player::localUserProfile->data->faction; }

Vector3 LocalPlayerPosition() { return Player::localPlayer->object().Position(); }

}  // namespace qs
