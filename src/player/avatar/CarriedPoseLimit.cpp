/*
 * Lets a reported pose through only while the owner's avatar holds that very thing, within reach
 * and at the scale it was created with.
 */
#include "player/avatar/CarriedPoseLimit.h"

#include "engine/core/Log.h"
#include "engine/net/Connection.h"
#include "player/avatar/Player.h"

namespace qs {
namespace {

/// The avatar of the player whose hands hold the thing; null for none.
const Player* CarrierOf(const NetworkIdentity& thing) {
    const Connection* owner = thing.Owner();
    const NetworkIdentity* avatar = owner ? owner->PlayerObject() : nullptr;
    const Player* player = avatar ? avatar->object().Find<Player>() : nullptr;
    // Owning the thing is not enough: the avatar must also name it as its holdingItem, so one that
    // was put down has no carrier.
    return player && player->holdingItem == &thing ? player : nullptr;
}

}  // namespace

void CarriedPoseLimit::OnCreate() { ownScale_ = object().LocalScale(); }

// The earlier pose and the elapsed time play no part, since the carrier's place alone bounds the
// thing.
bool CarriedPoseLimit::Allows(const Pose&, const Pose& to, Vector3 scale, double) {
    const Player* carrier = CarrierOf(object().Get<NetworkIdentity>());
    const float reach = armsReach + Player::reachSlack;
    if (carrier && scale == ownScale_ && Distance(to.position, carrier->object().Position()) <= reach) {
        refusing_ = false;
        return true;
    }
    if (!std::exchange(refusing_, true)) {
        Log::Warning(
            "{} was reported at {}, scale {}, away from whoever carries it; it is put back where it was",
            object().name, to.position.ToText(), scale.ToText());
    }
    return false;
}

}  // namespace qs
