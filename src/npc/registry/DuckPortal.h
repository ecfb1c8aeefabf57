#pragma once

#include "player/avatar/Player.h"

namespace qs {

/// Sends the local player to an NPC picked at random.
class DuckPortal : public Component {
public:
    void PortalPlayer() { Player::localPlayer->PortalOutOfHere(); }
};

}  // namespace qs
