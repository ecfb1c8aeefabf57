#pragma once

#include "engine/net/NetworkTransform.h"

namespace qs {

class Player;

/// On the server: an avatar goes no faster than its owner could move it, but for the places to which the game
/// itself sends a visitor, and keeps the scales that the game gives it. The pose is still its owner's word;
/// this bounds how far one word can carry it, so that each reach that the server checks means something.
class AvatarPoseLimit : public PoseLimit {
public:
    Ref<Player> player;
    float fastestAlong = 0;  ///< Metres a second along the ground, by any means.
    float fastestFall = 0;   ///< Metres a second.

    bool Allows(const Pose& from, const Pose& to, Vector3 scale, double seconds) override;

private:
    /// Where the game puts a visitor at once: its start, a spawn, a link's landing, its car, or the far side
    /// of a portal, through which it goes at no size.
    bool IsArrival(Vector3 place, Vector3 scale) const;

    /// Metres that the next report may still cover, along the ground and up or down.
    float alongBudget_ = 0;
    float fallBudget_ = 0;
    bool refusing_ = false;  ///< A run of refusals is logged once.
};

}  // namespace qs
