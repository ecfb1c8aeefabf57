/*
 * Reads and sets the time of day through an animator, and forwards the player's transports to the
 * sky.
 */
#include "world/ambience/DayNightCycle.h"

#include "engine/animation/Animator.h"
#include "engine/core/Graph.h"
#include "player/avatar/Player.h"

namespace qs {

float DayNightCycle::GetDayNightNormalizedTime() const { return daynightAnimator->NormalizedTime(); }

void DayNightCycle::SetDayNightNormalizedTime(float normTime) {
    // Re-enters the current state at the given time: 2.25 is a quarter into the third day.
    daynightAnimator->Play(daynightAnimator->StateName(), 0, normTime);
}

void SkyManagerHelper::OnEnable() {
    Listen(Player::OnTransported,
           [this](Vector3 destination) { SendCustomEvent(object(), "OnTransported", destination); });
}

}  // namespace qs
