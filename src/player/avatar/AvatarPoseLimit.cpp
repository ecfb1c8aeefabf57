#include "player/avatar/AvatarPoseLimit.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "foundation/account/AccountManager.h"
#include "foundation/network/PlayerManager.h"
#include "npc/behaviour/NPCDialogueChain.h"
#include "npc/registry/NPCManager.h"
#include "player/avatar/Player.h"
#include "player/vehicles/Interactable_Vehicle.h"

namespace qs {
namespace {

/// Metres from an NPC at which a portal sets its traveller down: on a diagonal, 1 to 1.5 m along each axis.
constexpr float besideAnNpc = 2.2F;
/// Metres around the event's spawn, at which arrivals are spread.
constexpr float aroundTheEvent = 2.9F;
/// Seconds of travel that an avatar at rest may make up at once, beyond the slack.
constexpr float budgetSeconds = 1;
/// A portal shrinks its traveller to nothing before it moves it.
constexpr float portalSize = 0.01F;

bool Near(Vector3 place, Vector3 point, float radius) {
    return Distance(place, point) <= radius + Player::reachSlack;
}

/// The avatar is shown at one size in all three axes, from nothing to its own.
bool IsAvatarScale(Vector3 scale) {
    return scale.x == scale.y && scale.y == scale.z && scale.x >= 0 && scale.x <= 1;
}

bool IsBesideAnNpc(Vector3 place) {
    if (!V2NPC::NPCManager::Instance.Get()) return false;
    return std::ranges::any_of(V2NPC::NPCManager::Instance->activeNPCs,
                               [&](const Ref<NPCDialogueChain>& npc) {
                                   return npc && Near(place, npc->object().Position(), besideAnNpc);
                               });
}

bool IsAtALanding(Vector3 place) {
    return std::ranges::any_of(FindAllInScene<ArrivalPlace>(), [&](const ArrivalPlace* landing) {
        return Near(place, landing->object().Position(), landing->radius);
    });
}

bool IsAtASpawn(Vector3 place) {
    const PlayerManager* players = PlayerManager::Instance.Get();
    if (players && players->startSpawnOverride &&
        Near(place,
             players->startSpawnOverride->object().Position() + Vector3::up * SpawnOverride::dropHeight, 0))
        return true;
    const EventDetails& event = AccountManager::titleSettings()->eventDetails;
    return event.eventReady && event.eventOverrideSpawnPosition &&
           Near(place, event.spawnOverridePosition, aroundTheEvent);
}

}  // namespace

bool AvatarPoseLimit::Allows(const Pose& from, const Pose& to, Vector3 scale, double seconds) {
    // What each report spends comes back at the fastest speed, up to the slack and a second's travel: many
    // small reports go no further than one large one, and a report held up on the line still passes.
    // `seconds` runs from the last pose taken, so a run of refused reports would count the same time again at
    // each: only what has passed since the last report refills.
    const double fresh = std::max(0.0, seconds - std::exchange(refilledFor_, seconds));
    const auto refill = [fresh](float& budget, float speed) {
        budget = std::min(budget + speed * float(fresh), Player::reachSlack + speed * budgetSeconds);
    };
    refill(alongBudget_, fastestAlong);
    refill(fallBudget_, fastestFall);
    const Vector3 move = to.position - from.position;
    const float along = std::hypot(move.x, move.z);
    const float fall = std::abs(move.y);
    const bool travelled = along <= alongBudget_ && fall <= fallBudget_;
    if (IsAvatarScale(scale) && (travelled || IsArrival(to.position, scale))) {
        if (travelled) {
            alongBudget_ -= along;
            fallBudget_ -= fall;
        }
        refilledFor_ = 0;  // The next report's time runs from this one.
        refusing_ = false;
        Note(to.position);
        return true;
    }
    if (!std::exchange(refusing_, true)) {
        const std::string who = player ? std::string(player->backendID.Get()) : "";
        Log::Warning(
            "[{}] reported a pose {:.1f} m away after {:.2f} s, at scale {}; it is put back where it was",
            who, Distance(from.position, to.position), seconds, scale.ToText());
    }
    return false;
}

void AvatarPoseLimit::Note(Vector3 place) {
    constexpr double interval = 0.25;
    const double now = Time::Now();
    if (!trail_.empty() && now - trail_.back().first < interval) return;
    trail_.emplace_back(now, place);
    while (now - trail_.front().first > remembered) trail_.pop_front();
}

bool AvatarPoseLimit::HasBeenNear(Vector3 point, float reach, double seconds) const {
    const double since = Time::Now() - seconds;
    if (Near(object().Position(), point, reach)) return true;
    return std::ranges::any_of(
        trail_, [&](const auto& step) { return step.first >= since && Near(step.second, point, reach); });
}

bool AvatarPoseLimit::IsArrival(Vector3 place, Vector3 scale) const {
    if (player && player->vehicle && Near(place, player->vehicle->object().Position(), 0)) return true;
    if (scale.x < portalSize && IsBesideAnNpc(place)) return true;
    return IsAtASpawn(place) || IsAtALanding(place);
}

}  // namespace qs
