#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace qs {

/// Finds a path to a destination and steers along it. The object's origin is at its feet.
class PathFollower final : public Component {
public:
    /// When false it only steers: other code reads DesiredVelocity and drives a body with it.
    bool movesObject = true;
    bool canMove = true;     ///< False freezes it at once.
    bool isStopped = false;  ///< True brings it to a halt and keeps the path.
    float maxSpeed = 2;
    float radius = 0.3F;           ///< Its size, for callers; clearance comes from the baked mesh.
    float arriveDistance = 0.15F;  ///< This near the path's end it has arrived.
    float slowDistance = 0.6F;     ///< It brakes over this last stretch.
    float smoothing = 0.3F;        ///< It aims this many metres ahead on the path, which rounds corners.

    // Only when it moves its object:
    float acceleration = 12;
    float turnSpeed = 540;                        ///< Degrees a second.
    Vector3 gravity{0, -9.81F, 0};                ///< Zero leaves its height alone.
    LayerMask groundMask = MaskOf(defaultLayer);  ///< What its feet are put on.

    /// The search runs in the follower's next frame; until then the old path holds.
    void SetDestination(Vector3 destination);
    Vector3 Destination() const { return destination_; }
    void ClearPath();

    /// Moves the object there and forgets the path.
    void Teleport(Vector3 position);

    bool IsPathPending() const { return pending_; }
    bool HasPath() const { return !corners_.empty(); }
    bool ReachedEndOfPath() const { return reachedEnd_; }
    const std::vector<Vector3>& Corners() const { return corners_; }

    /// Along the path; infinite without one.
    float RemainingDistance() const;

    /// The corner that it is heading for; its own position without a path.
    Vector3 SteeringTarget() const;

    /// Level with the ground. Zero when it has no path, has arrived, is stopped or may not move.
    Vector3 DesiredVelocity() const;

    /// How fast it moves its object; when it only steers, the desired velocity.
    Vector3 Velocity() const { return movesObject ? velocity_ : DesiredVelocity(); }

private:
    void OnFrame() override;
    void OnDisable() override { ClearPath(); }

    void Search();
    void Advance();
    Vector3 PlaceOnPath() const;
    Vector3 AimPoint() const;
    void Walk(float delta);
    float HeightAt(Vector3 position, float delta);

    Vector3 destination_;
    std::vector<Vector3> corners_;
    std::size_t next_ = 0;  ///< With a path, the corner ahead: at least 1.
    bool pending_ = false;
    bool reachedEnd_ = false;
    bool grounded_ = false;
    double searchedAt_ = 0;
    Vector3 velocity_;
    float fallSpeed_ = 0;
};

}  // namespace qs
