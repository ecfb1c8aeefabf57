#pragma once

#include "foundation/profile/Faction.h"

namespace qs {

class Collider;

/// Whether the collider belongs to the local avatar's body.
bool IsLocalPlayers(const Collider& collider);

/// These two need a local player.
Faction LocalFaction();
Vector3 LocalPlayerPosition();

}  // namespace qs
