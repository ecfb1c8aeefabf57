// How far a player's commands reach on the server: as far as its client lets it use a thing, and a little
// more.
#include "engine/core/Log.h"
#include "player/avatar/AvatarPoseLimit.h"
#include "player/avatar/Player.h"
#include "world/interactables/IInteractable.h"

namespace qs {

bool Player::Reaches(Vector3 point, float reach, std::string_view what) const {
    const float distance = Distance(object().Position(), point);
    if (distance <= reach + reachSlack) return true;  // Also false for what is not finite.
    Log::Info("[{}] is {:.1f} m from {}, out of reach", Nickname(), distance, what);
    return false;
}

bool Player::Reaches(IInteractable& thing) const {
    const float reachSqr = std::max(handsReachSqr, thing.InteractionRadiusSqr());
    return Reaches(thing.GetObject().Position(), std::sqrt(reachSqr), thing.GetObject().name);
}

bool Player::HasBeenNear(Vector3 point, float reach, double seconds, std::string_view what) const {
    const AvatarPoseLimit* limit = object().Find<AvatarPoseLimit>();
    if (!limit) return Reaches(point, reach, what);
    if (limit->HasBeenNear(point, reach, seconds)) return true;
    Log::Info("[{}] has not been within {:.0f} m of {} in the last {:.0f} s", Nickname(), reach, what,
              seconds);
    return false;
}

}  // namespace qs
