/*
 * Makes the NPC wander on the server in one endless routine: it waits for a slot from NPCManager,
 * picks a target, finds the ground below it, goes there and rests. Most NPCs follow the path agent
 * in WalkTo, which publishes the next corner and the speed in synced fields. The ghost sets its
 * own position instead, step by step, with a Glide holding the state of one flight. Rest hands the
 * slot back, so a round must not skip it.
 */
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/navigation/Navigation.h"
#include "engine/navigation/PathFollower.h"
#include "engine/physics/Physics.h"
#include "npc/behaviour/NPCControl.h"
#include "npc/registry/NPCManager.h"

namespace qs {

namespace {

constexpr int testedCandidates = 10;  ///< One more is then taken on trust.
constexpr int slowFramesPerWalk = 100;
constexpr float lowestGround = -4.5F;  ///< The ghost does not sink to what lies deeper.

Vector3 RandomOffset(float range) { return {Random::Float(-range, range), 0, Random::Float(-range, range)}; }

}  // namespace

Routine NPCControl::Wander() {
    // An NPC that does not roam freely picks around this fixed point, so its targets never drift
    // further than minMaxRange from it along x or z.
    const Vector3 centre = object().Position();
    co_await Seconds(Random::Float(0.2F, 3));
    for (;;) {
        std::optional<Vector3> ground;
        if (shouldWander && !strikingAPose && !stalkingPlayer) {
            co_await AwaitSlot();
            // Targets lie one unit above the centre, so a ray of 1.8 finds ground down to 0.8
            // below it. The ghost's start at height 1, and its ray of 4 reaches down to -3.
            ground = GroundBelow(freeRoam ? PickRoamingTarget() : PickTargetAround(centre),
                                 ghostPhasing ? 4 : 1.8F);
        }
        // A pose may have begun during the wait for the slot.
        if (ground && !strikingAPose) co_await (ghostPhasing ? GlideTo(*ground) : WalkTo(*ground));
        // With no ground, be it for a pose, a visit or a ray that hit nothing, the next attempt
        // follows after 0.1 seconds.
        co_await Rest(ground ? Random::Float(5, 10) : 0.1F);
    }
}

// The position is published before the wait, to replace the last walk's corner, and again after
// it, as the NPC may have been moved in between.
Routine NPCControl::AwaitSlot() {
    agentNextPosition = object().Position();
    do {
        co_await Frames(3);
    } while (!NPCManager::Instance->CanNavigate(*this));
    agentNextPosition = object().Position();
    desiredVelocityNorm = 0;
}

// Candidates have a fixed height of 1, so bounds that do not span it refuse all ten. The unchecked
// last one lets an NPC outside its bounds move all the same.
Vector3 NPCControl::PickRoamingTarget() const {
    const auto candidate = [&] { return object().Position().WithY(1) + RandomOffset(minMaxRange); };
    for (int tried = 0; tried < testedCandidates; ++tried) {
        if (const Vector3 target = candidate(); roamingBounds.Contains(target)) return target;
    }
    return candidate();
}

Vector3 NPCControl::PickTargetAround(Vector3 centre) const {
    const auto candidate = [&] { return centre + Vector3::up + RandomOffset(minMaxRange); };
    const Vector3 position = object().Position();
    const Vector3 eye = position + Vector3::up;
    for (int tried = 0; tried < testedCandidates; ++tried) {
        const Vector3 target = candidate();
        const Ray sight{eye, (target - eye).Normalized()};
        // A target hidden behind something on the default layer is dropped, so that the NPC does
        // not set out for the far side of a wall.
        if (!Physics::RayCast(sight, Distance(position, target), MaskOf(defaultLayer), TriggerRule::Ignore))
            return target;
    }
    return candidate();
}

std::optional<Vector3> NPCControl::GroundBelow(Vector3 point, float depth) const {
    const auto hit = Physics::RayCast({point, Vector3::down}, depth, walkableMask, TriggerRule::Ignore);
    if (!hit) return {};
    return hit->point;
}

Routine NPCControl::WalkTo(Vector3 destination) {
    agent->SetDestination(destination);
    // A pose or the slow-frame limit may have left this false, and the loop below would then end
    // at once.
    agent->canMove = true;
    // Held until the new path is ready, so that it does not walk on along an old one.
    agent->isStopped = true;
    co_await Until([this] { return !agent->IsPathPending(); });
    agent->isStopped = false;

    Vector3 previousWaypoint = object().Position();
    Vector3 lastPosition = previousWaypoint;
    int slowFramesLeft = slowFramesPerWalk;
    while (agent->canMove && agent->HasPath() && !agent->ReachedEndOfPath() &&
           agent->RemainingDistance() > agent->radius && agent->DesiredVelocity().SqrLength() > 0.1F) {
        if (agent->SteeringTarget() != agentNextPosition.Get()) {
            // AwaitSlot left the starting point in agentNextPosition, so the first corner puts the
            // start here and each later one the corner just passed. TurnBackTo then faces back
            // along the last leg.
            previousWaypoint = agentNextPosition;
            agentNextPosition = agent->SteeringTarget();
        }
        desiredVelocityNorm = agent->Velocity().Length() / agent->maxSpeed;

        // A frame is slow when it covers less than about 0.32 units (0.1 squared). Slow frames are
        // added up over the whole walk, not in a row: at 2 units and 60 frames a second every
        // frame is slow, and the walk ends with the hundredth.
        const bool wasSlow = SqrDistance(object().Position(), lastPosition) < 0.1F;
        if (wasSlow && --slowFramesLeft == 0) agent->canMove = false;
        lastPosition = object().Position();
        co_await NextFrame();
    }

    agentNextPosition = object().Position();
    co_await Seconds(Random::Float(0.2F, 1.2F));
    co_await TurnBackTo(previousWaypoint);
}

Routine NPCControl::TurnBackTo(Vector3 waypoint) {
    const Vector3 direction = (waypoint - object().Position()).WithY(0).Normalized();
    // As a dot product, 0.2 to 0.6 means that it stops turning some 78 to 53 degrees short of the
    // direction, not squarely facing it.
    const float enough = Random::Float(0.2F, 0.6F);
    while (direction != Vector3::zero && Dot(object().Forward(), direction) < enough && !strikingAPose) {
        TurnTowards(direction, 2);
        co_await NextFrame();
    }
}

void NPCControl::TurnTowards(Vector3 direction, float sharpness) {
    const Vector3 forward = object().Forward();
    // A blend with the exact opposite only shortens the vector, and would never turn it.
    if (Dot(forward, direction) < -0.99F) direction = object().Right();
    object().SetRotation(Quaternion::Yaw(YawOf(Lerp(forward, direction, sharpness * Time::Delta()))));
}

Routine NPCControl::GlideTo(Vector3 ground) {
    Glide glide = BeginGlide(Service<Navigation>().NearestPoint(ground).value_or(Vector3::zero));
    // A visit that begins ends this flight, since both would set the same object's position.
    while (SqrDistance(object().Position(), glide.goal) > 1 && !stalkingPlayer) {
        GlideStep(glide, object().Position(), glide.goal, 0.5F);
        co_await NextFrame();
    }
}

NPCControl::Glide NPCControl::BeginGlide(Vector3 goal) const {
    const Vector3 position = object().Position();
    // The facing is fixed for the flight, so the ghost does not spin as it passes its goal. The
    // target height starts as its own, which it keeps until a probe finds ground.
    return {.goal = goal, .facing = (goal - position).Normalized(), .targetHeight = position.y};
}

void NPCControl::GlideStep(Glide& glide, Vector3 probeFrom, Vector3 towards, float smoothTime) {
    // The ray is always 5 long, but its start climbs by 0.5 with each miss, from 1 to 1.5, 2 and
    // so on, until it finds a floor higher up. Once it hits, the start sinks back by 0.25 a step
    // to 1.
    const auto ground = GroundBelow(probeFrom + Vector3::up * glide.probeHeight, 5);
    if (ground && ground->y > lowestGround) {
        glide.targetHeight = ground->y;
        if (glide.probeHeight > 1) glide.probeHeight -= 0.25F;
    } else {
        glide.probeHeight += 0.5F;
    }

    // Right under or over its goal it passes through the floor, or it would never arrive on another storey.
    const Vector3 position = object().Position();
    if (SqrDistance(position.WithY(0), towards.WithY(0)) < 1) glide.targetHeight = glide.goal.y;

    TurnTowards(glide.facing, 3);
    // Only x and z are damped here, with the velocity carried in the Glide from step to step; the
    // height follows by its own blend below.
    const Vector3 next = SmoothDamp(position, towards.WithY(position.y), glide.velocity, smoothTime,
                                    agent->maxSpeed, Time::Delta());
    object().SetPosition(next.WithY(Lerp(position.y, glide.targetHeight, 2 * Time::Delta())));
}

Routine NPCControl::Rest(float seconds) {
    NPCManager::Instance->StopNavigate(*this);
    desiredVelocityNorm = 0;
    for (; seconds > 1; seconds -= 1) {
        co_await Seconds(1);
        // The sphere also finds the NPC's own collider, so only a count above one means company. A
        // rest of 5.5 seconds makes five such checks and then waits out the last 0.5.
        const bool crowded = Physics::OverlapSphere(object().Position(), 1, MaskOf(npcLayer)).size() > 1;
        if (crowded) co_return;
    }
    co_await Seconds(seconds);
}

}  // namespace qs
