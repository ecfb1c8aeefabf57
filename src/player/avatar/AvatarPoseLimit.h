#pragma once

#include <deque>

#include "engine/net/NetworkTransform.h"

namespace qs {

class Player;

/// Where the game itself sets a visitor down at once, such as the landing of a travel point or of a fall.
class ArrivalPlace : public Component {
public:
    float radius = 0;  ///< Metres around it.
};

/// On the server: an avatar goes no faster than its owner could move it, but for the places to which the game
/// itself sends a visitor, and keeps the scales that the game gives it. The pose is still its owner's word;
/// this bounds how far one word can carry it, so that each reach that the server checks means something.
class AvatarPoseLimit : public PoseLimit {
public:
    Ref<Player> player;
    float fastestAlong = 0;  ///< Metres a second along the ground, by any means.
    float fastestFall = 0;   ///< Metres a second.

    bool Allows(const Pose& from, const Pose& to, Vector3 scale, double seconds) override;

    /// Whether the avatar has stood within `reach` metres of the point (with `Player::reachSlack`) at some
    /// time in the last `seconds` of game time, up to `remembered`.
    bool HasBeenNear(Vector3 point, float reach, double seconds) const;
    static constexpr double remembered = 180;

private:
    /// Where the game puts a visitor at once: its start, a spawn, a link's landing, its car, or the far side
    /// of a portal, through which it goes at no size.
    bool IsArrival(Vector3 place, Vector3 scale) const;
    void Note(Vector3 place);

    /// Metres that the next report may still cover, along the ground and up or down.
    float alongBudget_ = 0;
    float fallBudget_ = 0;
    double refilledFor_ = 0;  ///< Seconds since the last pose taken that the budgets have been given.
    bool refusing_ = false;   ///< A run of refusals is logged once.
    /// Game times and places that it took, a few each second, the oldest first.
    std::deque<std::pair<double, Vector3>> trail_;
};

}  // namespace qs
