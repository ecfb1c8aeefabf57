#include "campus/player/MovementGraph.h"

#include "campus/player/AvatarLayers.h"
#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/navigation/PathFollower.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/ui/UiSystem.h"
#include "foundation/ui/UIManager.h"
#include "player/avatar/Player.h"
#include "player/camera/CameraRig.h"
#include "player/camera/FreeLookCamera.h"
#include "player/scenery/SceneryMotion.h"
#include "world/ambience/AudioManager.h"

namespace qs {
namespace {

// Metres, seconds and degrees throughout.
constexpr float step = Time::physicsStep;

constexpr float runSpeed = 4.6F;
constexpr float runAcceleration = 38;
constexpr float airAcceleration = 16;
constexpr float turnSharpness = 17;

constexpr float gravity = 20;  ///< Twice the world's, or a jump would float.
constexpr float jumpSpeed = 6.2F;
constexpr float jumpGrace = 0.14F;  ///< A press may come this long before landing, or after leaving an edge.
constexpr float dashTime = 0.22F;

constexpr float skateSpeed = 8.5F;
constexpr float skateAcceleration = 7.5F;
constexpr float skateCoasting = 4;
constexpr float skateBraking = 18;
constexpr float crashSpeed = 5;    ///< Lost against a wall in one step.
constexpr float dizzyingDrop = 5;  ///< Skating off anything higher ends in a bail.
constexpr float stunTime = 1.2F;

constexpr float carSpeed = 10;
constexpr float carReverseSpeed = 4;
constexpr float carAcceleration = 10;
constexpr float carTurnPerMetre = 30;

constexpr float probeHeight = 0.5F;
constexpr float probeRadius = 0.23F;  ///< Just inside the body, so that a wall beside it is not ground.
constexpr float groundSnap = 0.3F;
constexpr float steepestGround = 0.64F;  ///< The normal's y: 50 degrees.
constexpr float highestStep = 0.27F;
constexpr float patience = 1.5F;

float CameraYaw() { return CameraRig::instance->freeLookCamera->yaw; }

std::optional<CastHit> GroundBelow(Vector3 point, float depth) {
    return Physics::RayCast({point, Vector3::down}, depth, footingLayers, TriggerRule::Ignore);
}

}  // namespace

void MovementGraph::OnCreate() {
    player = object().Get<Player>();
    body = object().Get<RigidBody>();
}

void MovementGraph::OnEnable() {
    Listen(Player::OnTransported, &MovementGraph::Halt);
    Listen(Player::OnStopDestination, &MovementGraph::GiveUpPath);
    // The release of a key goes to whichever window has the focus by then.
    Listen(Application::OnFocusChanged, [this] { axis = {}; });
}

// Only the owner's copy gets this far, and only it is solid.
void MovementGraph::OnStart() {
    object().SetLayer(riderLayer);
    player->playerCollider->object().SetLayer(ignoreRaysLayer);
    player->pathFollower->maxSpeed = runSpeed;
}

void MovementGraph::OnCustomEvent(std::string_view name, const GraphArgument& argument) {
    if (name == "OnMoveAxis") {
        axis = ClampLength(std::get<Vector2>(argument), 1);
    } else if (name == "OnJump") {
        if (!IsTypingInUi()) jumpWanted = jumpGrace;
    } else if (name == "OnSetDestination") {
        destination = std::get<Vector3>(argument);
        blocked = detour = 0;
        detoursLeft = 3;
        player->pathFollower->SetDestination(*destination);
    } else if (name == "OnVehicleEntered" || name == "OnVehicleExited") {
        // Only the server's answer seats or releases the avatar, so a refusal leaves it as it was.
        GiveUpPath();
    } else if (name == "OnActivateSkateboard" || name == "OnDeactivateSkateboard") {
        skating = name == "OnActivateSkateboard";
    } else if (name == "OnActivateShoe" || name == "OnDeactivateShoe") {
        hasDashShoes = name == "OnActivateShoe";
    }
}

// Turning on foot is done by the frame, because the body's interpolation covers only its position.
void MovementGraph::OnFrame() {
    if (!facing) return;
    const float yaw = YawOf(object().Forward());
    const float turn = DeltaAngle(yaw, *facing);
    object().SetRotation(Quaternion::Yaw(yaw + turn * Damp(turnSharpness, Time::Delta())));
    if (std::abs(turn) < 0.2F) facing.reset();
}

void MovementGraph::OnPhysicsStep() {
    // Its player holds it in place by switching gravity off: before the first placement, and in the portal.
    if (!body->useGravity) return Halt();
    const bool driving = player->vehicle;
    if (std::exchange(wasDriving, driving) != driving) {
        Halt();
        if (driving) CameraRig::instance->freeLookCamera->TurnTo(YawOf(object().Forward()));
    }

    FindFooting();
    stunned = std::max(stunned - step, 0.0F);
    if (stunned == 0) player->SetIsGrounded(footing.has_value());
    if (skating && HasCrashed(body->velocity)) return Bail();
    if (player->dashing) return;

    const Vector3 velocity = body->velocity.WithY(0);
    const Vector3 level = driving   ? Drive(velocity)
                          : skating ? Skate(Wish(), velocity)
                                    : Walk(Wish(), velocity);
    footing ? KeepToGround(level) : Fly(level);
    TryJump();
    lastVelocity = body->velocity;

    // The simulation adds the world's gravity to whatever is set here.
    body->velocity -= Physics::gravity * step;
}

void MovementGraph::Halt() {
    GiveUpPath();
    body->velocity = lastVelocity = {};
    facing.reset();
}

void MovementGraph::Play(const char* sound) const {
    AudioManager::Instance()->PlayOneShot3DAttached(sound, object());
}

// Where the person wants to go

bool MovementGraph::IsLocked() const {
    return stunned > 0 || player->controllerDisabled || player->inChat || UIManager::openUI() ||
           IsTypingInUi();
}

/// Level with the ground; a length of 1 asks for full speed.
Vector3 MovementGraph::Wish() {
    if (IsLocked()) return {};
    if (axis == Vector2{}) return destination ? WishAlongPath() : Vector3{};
    if (destination) GiveUpPath();
    return Quaternion::Yaw(CameraYaw()) * Vector3{axis.x, 0, axis.y};
}

Vector3 MovementGraph::WishAlongPath() {
    const PathFollower& path = *player->pathFollower;
    TryDetour();
    Vector3 wish = path.DesiredVelocity() / path.maxSpeed;
    bool arrived = path.ReachedEndOfPath() || !path.canMove;

    // Where no path is known, as on a moving platform, it heads straight there.
    if (!path.HasPath() && !path.IsPathPending()) {
        const Vector3 way = (*destination - object().Position()).WithY(0);
        wish = ClampLength(way * 1.5F, 1);
        arrived |= way.Length() < path.arriveDistance;
    }
    blocked = body->velocity.Length() < 0.4F ? blocked + step : 0;
    if (arrived || blocked > patience) {
        GiveUpPath();
        return {};
    }
    // A board needs the length of its braking distance.
    if (skating) wish = ClampLength(wish, std::max(path.RemainingDistance() / 4, 0.25F));
    return AroundObstacles(wish.Normalized()) * wish.Length();
}

/// From a gap too narrow for the navigation mesh, a path may begin beyond a wall. Heading straight for the
/// goal slides the avatar along that wall, to where a new path can be found.
void MovementGraph::TryDetour() {
    PathFollower& path = *player->pathFollower;
    if (blocked > 0.25F && path.HasPath() && detoursLeft > 0) {
        --detoursLeft;
        path.ClearPath();
        detour = 0.8F;
    } else if (detour > 0) {
        detour -= step;
        if (detour <= 0) path.SetDestination(*destination);
    }
}

/// Paths know only the scenery, and lead straight through people and parked cars.
Vector3 MovementGraph::AroundObstacles(Vector3 direction) const {
    if (direction == Vector3{}) return {};
    constexpr LayerMask others = footingLayers & ~MaskOf(defaultLayer);
    const Ray ahead{object().Position() + Vector3::up * probeHeight, direction};
    const float reach = std::min(player->pathFollower->RemainingDistance(), 0.7F);
    const auto hit = Physics::SphereCast(ahead, probeRadius, reach, others, TriggerRule::Ignore);
    if (!hit) return direction;
    const Vector3 along = Cross(Vector3::up, hit->normal).Normalized();
    const Vector3 inStride = direction + lastVelocity.Normalized();
    return Dot(along, inStride) >= 0 ? along : -along;
}

void MovementGraph::GiveUpPath() {
    destination.reset();
    player->pathFollower->ClearPath();
}

// The three ways of getting about

Vector3 MovementGraph::Walk(Vector3 wish, Vector3 velocity) {
    if (wish != Vector3{}) facing = YawOf(wish);
    // What a dash or a board leaves over is shed as quickly in the air as on the ground.
    const bool gripping = footing || velocity.Length() > runSpeed * 1.1F;
    return MoveTowards(velocity, wish * runSpeed, (gripping ? runAcceleration : airAcceleration) * step);
}

Vector3 MovementGraph::Skate(Vector3 wish, Vector3 velocity) {
    float speed = velocity.Length();
    float heading = speed > 0.5F ? YawOf(velocity) : facing.value_or(YawOf(object().Forward()));
    const float turn = wish == Vector3{} ? 0 : DeltaAngle(heading, YawOf(wish));

    // It pivots at a standstill, carves at speed, and brakes for a turn that is too sharp.
    const float agility = destination ? 720 : Lerp(720.0F, 190.0F, speed / 5);
    heading += Clamp(turn, -agility * step, agility * step) * (footing ? 1 : 0.4F);
    if (footing) {
        const bool braking =
            std::abs(turn) > 110 || (destination && speed > wish.Length() * skateSpeed) || IsLocked();
        const float goal = std::abs(turn) > 110 ? 0 : wish.Length() * skateSpeed;
        speed = MoveTowards(speed, goal,
                            (braking        ? skateBraking
                             : goal > speed ? skateAcceleration
                                            : skateCoasting) *
                                step);
    }
    const Vector3 ahead = Quaternion::Yaw(heading) * Vector3::forward;
    if (footing && speed > 1) speed += Dot(footing->normal, ahead) * gravity * 0.4F * step;
    if (speed > 0 || turn != 0) facing = heading;
    return ahead * speed;
}

/// The steering keys turn the camera, and the car follows it as it rolls.
Vector3 MovementGraph::Drive(Vector3 velocity) {
    float heading = facing.value_or(YawOf(object().Forward()));
    float speed = Dot(velocity, Quaternion::Yaw(heading) * Vector3::forward);
    const float throttle = IsLocked() ? 0 : axis.y;
    const float goal = throttle * (throttle > 0 ? carSpeed : carReverseSpeed);
    speed = MoveTowards(speed, goal, carAcceleration * (goal * speed < 0 ? 2.0F : 1.0F) * step);

    const float mostTurn = carTurnPerMetre * std::min(std::abs(speed) * 2, 6.5F) * step;
    heading += Clamp(DeltaAngle(heading, CameraYaw()), -mostTurn, mostTurn);
    facing = heading;
    return Quaternion::Yaw(heading) * Vector3::forward * speed;
}

// Ground and air

void MovementGraph::FindFooting() {
    const bool wasStanding = footing.has_value();
    const Ray down{object().Position() + Vector3::up * probeHeight, Vector3::down};
    const float resting = probeHeight - probeRadius;
    const float reach = resting + (wasStanding ? groundSnap : 0.05F);
    const auto hit = Physics::SphereCast(down, probeRadius, reach, footingLayers, TriggerRule::Ignore);

    footing.reset();
    if (hit && hit->normal.y > steepestGround) {
        // A walker sticks to the top of a ramp. A jump leaves the ground, and so does a skater at speed.
        const float leaving = Dot(lastVelocity, hit->normal);
        const bool takesOff = wasStanding ? skating && leaving > 1.5F : leaving > 0.5F;
        const float bodyRadius = player->playerCollider->Radius();
        const float touching = probeHeight - bodyRadius + (bodyRadius - probeRadius) / hit->normal.y;
        if (!takesOff) footing = Footing{hit->normal, hit->distance - touching};
    }
    if (footing && airTime > 0.3F) Play("event:/Player/Land");
    airTime = footing ? 0 : airTime + step;
    if (footing) jumped = dashed = false;
}

void MovementGraph::KeepToGround(Vector3 level) {
    const Vector3 normal = footing->normal;
    const float alongSlope = -Dot(level, normal) / normal.y;
    const float settling = footing->gap > 0.004F ? std::min(footing->gap * 0.6F / step, 4.0F) : 0;
    const float rise = level.Length() > 0.3F ? StepAhead(level.Normalized()) : 0;
    body->velocity = level.WithY(rise > 0 ? std::max(alongSlope, rise * 12 + 0.4F) : alongSlope - settling);
}

/// How high a ledge right ahead is, when it is one that a person would step onto; else 0.
float MovementGraph::StepAhead(Vector3 direction) const {
    constexpr float lowestStep = 0.06F;
    const Vector3 feet = object().Position();
    const auto riser = Physics::RayCast({feet + Vector3::up * lowestStep, direction}, 0.36F,
                                        MaskOf(defaultLayer), TriggerRule::Ignore);
    if (!riser || riser->normal.y > steepestGround) return 0;
    const auto tread = GroundBelow((riser->point + direction * 0.03F).WithY(feet.y + 1), 1 - lowestStep);
    const float rise = tread ? tread->point.y - feet.y : 0;
    const bool isOpenAbove = !Physics::RayCast({feet + Vector3::up * highestStep, direction},
                                               riser->distance + 0.1F, footingLayers, TriggerRule::Ignore);
    return rise < highestStep && isOpenAbove ? rise : 0;
}

void MovementGraph::Fly(Vector3 level) {
    // Walking off an edge starts level, whatever the last step did to stay on the ground.
    const float climb = airTime <= step && !jumped && !skating ? 0 : body->velocity.y;
    body->velocity = level.WithY(std::max(climb - gravity * step, -fastestFall));
}

void MovementGraph::TryJump() {
    if (jumpWanted <= 0) return;
    jumpWanted -= step;
    if (stunned > 0) return;
    if (!jumped && airTime < jumpGrace) {
        body->velocity.y = jumpSpeed + std::max(body->velocity.y, 0.0F) / 2;
        footing.reset();
        jumped = true;
    } else if (hasDashShoes && !dashed) {
        if (facing) object().SetRotation(Quaternion::Yaw(*facing));
        Run(player->Dashing(dashTime, dashSpeed));
        dashed = true;
    } else {
        return;
    }
    jumpWanted = 0;
    Play("event:/Player/Jump");
}

bool MovementGraph::HasCrashed(Vector3 velocity) const {
    const bool hitAWall = lastVelocity.WithY(0).Length() - velocity.WithY(0).Length() > crashSpeed;
    const bool offACliff = !footing && velocity.y < 0 && airTime > 2 * step &&
                           lastVelocity.WithY(0).Length() > 1 &&
                           !GroundBelow(object().Position() + Vector3::up * probeHeight, dizzyingDrop);
    return hitAWall || offACliff;
}

void MovementGraph::Bail() {
    const Vector3 thrown = body->velocity.WithY(4) - (footing ? lastVelocity.WithY(0) * 0.3F : Vector3{});
    Halt();
    body->velocity = lastVelocity = thrown;
    footing.reset();
    jumped = true;
    stunned = stunTime;
    player->SetIsGrounded(false);
    player->Bail();
    Play("event:/WorldInteraction/Poof");
}

}  // namespace qs
