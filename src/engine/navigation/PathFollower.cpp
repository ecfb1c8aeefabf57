/*
 * Moves an object along a path from Navigation. Each OnFrame runs a search if one is pending, then
 * Advance, which moves next_ past reached corners and decides on arrival or a new search, then
 * Walk, which steers by the result. The leg being walked runs from corner next_ - 1 to next_, so
 * next_ stays at least 1 while there is a path.
 */
#include "engine/navigation/PathFollower.h"

#include "engine/core/Time.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Physics.h"

namespace qs {
namespace {

constexpr float cornerReach = 0.1F;
constexpr float strayDistance = 0.75F;  // Pushed this far from its path, it looks for a new one.
constexpr float otherStorey = 1.5F;
constexpr double secondsBetweenSearches = 0.5;
constexpr float highestStep = 0.5F;

Vector3 Level(Vector3 v) { return v.WithY(0); }

}  // namespace

void PathFollower::SetDestination(Vector3 destination) {
    destination_ = destination;
    pending_ = true;
    reachedEnd_ = false;
}

void PathFollower::ClearPath() {
    corners_.clear();
    pending_ = reachedEnd_ = false;
    velocity_ = {};
}

void PathFollower::Teleport(Vector3 position) {
    object().SetPosition(position);
    ClearPath();
    grounded_ = false;
    fallSpeed_ = 0;
}

float PathFollower::RemainingDistance() const {
    if (!HasPath()) return infinity;
    float distance = Level(corners_[next_] - object().Position()).Length();
    for (std::size_t i = next_ + 1; i < corners_.size(); ++i)
        distance += Distance(corners_[i - 1], corners_[i]);
    return distance;
}

Vector3 PathFollower::SteeringTarget() const { return HasPath() ? corners_[next_] : object().Position(); }

Vector3 PathFollower::DesiredVelocity() const {
    if (!HasPath() || reachedEnd_ || isStopped || !canMove) return {};
    // The root gives an even braking: at a quarter of slowDistance the speed is half.
    const float share = slowDistance > 0 ? std::sqrt(Clamp01(RemainingDistance() / slowDistance)) : 1;
    return Level(AimPoint() - object().Position()).Normalized() * (maxSpeed * share);
}

void PathFollower::OnFrame() {
    if (pending_) Search();
    if (HasPath() && !reachedEnd_) Advance();
    if (movesObject) Walk(Time::Delta());
}

void PathFollower::Search() {
    pending_ = false;
    searchedAt_ = Time::Now();
    corners_ = Service<Navigation>().FindPath(object().Position(), destination_).corners;
    // A lone corner is doubled, because a leg needs two ends.
    if (corners_.size() == 1) corners_.push_back(corners_.front());
    next_ = 1;
}

void PathFollower::Advance() {
    const Vector3 position = object().Position();
    for (; next_ + 1 < corners_.size(); ++next_) {
        const Vector3 toCorner = Level(corners_[next_] - position);
        // Passed once beyond the plane through the corner at right angles to the leg, even when it
        // was missed by more than the reach.
        const bool passed = Dot(toCorner, corners_[next_] - corners_[next_ - 1]) <= 0;
        if (!passed && toCorner.Length() > std::max(cornerReach, smoothing / 2)) break;
    }
    reachedEnd_ = RemainingDistance() <= arriveDistance;

    const bool strayed = Level(PlaceOnPath() - position).Length() > strayDistance;
    // Both ends must be above it, so a leg up the stairs from 0 to 3 does not count as a fall at
    // height 0.
    const bool fell = std::min(corners_[next_ - 1].y, corners_[next_].y) - position.y > otherStorey;
    if ((strayed || fell) && canMove && Time::Now() - searchedAt_ > secondsBetweenSearches) {
        reachedEnd_ = false;
        Search();
    }
}

Vector3 PathFollower::PlaceOnPath() const {
    const Vector3 from = corners_[next_ - 1];
    const Vector3 leg = Level(corners_[next_] - from);
    // A leg without level length would divide by zero below.
    if (leg.SqrLength() < 1e-8F) return from;
    return Lerp(from, corners_[next_], Dot(object().Position() - from, leg) / leg.SqrLength());
}

Vector3 PathFollower::AimPoint() const {
    // Never nearer than a frame's travel, or it would weave about the path.
    float ahead = std::max(smoothing, maxSpeed * Time::Delta() * 2);
    Vector3 point = PlaceOnPath();
    for (std::size_t i = next_; i < corners_.size(); ++i) {
        const float leg = Distance(point, corners_[i]);
        // The distance carries over corners: with 1 ahead and 0.4 left on this leg, it aims 0.6
        // into the next.
        if (leg >= ahead) return MoveTowards(point, corners_[i], ahead);
        ahead -= leg;
        point = corners_[i];
    }
    return point;
}

void PathFollower::Walk(float delta) {
    // Only the speed is eased: easing the direction too would carry it wide of a door.
    const Vector3 desired = DesiredVelocity();
    const float speed = MoveTowards(velocity_.Length(), desired.Length(), acceleration * delta);
    // When told to stop it brakes along its old direction; arrival or canMove being off stops it
    // at once.
    velocity_ = canMove && !reachedEnd_ ? (desired == Vector3{} ? velocity_ : desired).Normalized() * speed
                                        : Vector3{};
    // One in the air goes on even at zero velocity, so that it can land.
    if (!canMove || (grounded_ && velocity_ == Vector3{})) return;

    const Vector3 position = object().Position() + ClampLength(velocity_ * delta, RemainingDistance());
    object().SetPosition(position.WithY(HeightAt(position, delta)));
    if (velocity_ == Vector3{}) return;
    object().SetRotation(
        RotateTowards(object().Rotation(), Quaternion::Yaw(YawOf(velocity_)), turnSpeed * delta));
}

float PathFollower::HeightAt(Vector3 position, float delta) {
    if (gravity == Vector3{}) return position.y;
    // Starts a step's height up, so that a higher stair is still found beneath it.
    const Ray down{position + Vector3::up * highestStep, Vector3::down};
    const auto ground = Physics::RayCast(down, 100, groundMask, TriggerRule::Ignore);
    const float floor = ground ? ground->point.y : position.y;  // Over a gap it stays up.

    fallSpeed_ -= gravity.y * delta;
    const float fallen = position.y - fallSpeed_ * delta;
    // On the ground it stays there over drops under 0.5: a stair 0.3 down is followed, a ledge 0.8
    // down starts a fall.
    grounded_ = fallen <= floor || (grounded_ && position.y - floor < highestStep);
    if (grounded_) fallSpeed_ = 0;
    return grounded_ ? floor : fallen;
}

}  // namespace qs
