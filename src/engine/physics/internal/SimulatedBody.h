#pragma once

#include "engine/physics/internal/Space.h"

namespace qs {

/// Carries one RigidBody into the simulation and back, and keeps its object and its simulated pose in step.
class SimulatedBody {
public:
    SimulatedBody(RigidBody& component, btDynamicsWorld& world);
    SimulatedBody(const SimulatedBody&) = delete;
    ~SimulatedBody();

    /// Takes in what the game changed since the last step. False when the body is not dynamic.
    bool Prepare(const Space& space);

    bool IsDynamic() const { return body_.isInWorld(); }
    bool IsResting() const;
    void Wake() { stillSteps_ = 0; }

    /// All that it could touch in the coming step.
    Bounds Reach() const;

    /// Hands gravity, drag and the velocity to the simulation.
    void BeginStep();
    void EndStep();

    /// Puts the object between the last two steps' poses; 1 is the newer.
    void Show(float blend);

    RigidBody& component;
    std::vector<Volume*> solids;

private:
    struct Part {
        std::shared_ptr<btCollisionShape> shape;
        Pose offset;
    };

    void AdoptOutsideMoves();
    void Place(Pose pose);
    void NoteShownPose();
    std::vector<Part> CurrentParts() const;
    void Rebuild(std::vector<Part> parts);
    void Leave();

    btDynamicsWorld& world_;
    std::vector<Part> parts_;
    std::optional<btCompoundShape> compound_;
    btRigidBody body_{0, nullptr, nullptr};
    Vector3 centreOfMass_;  ///< From the object's origin, along its axes.
    btVector3 inertiaPerKilogram_{1, 1, 1};

    Pose previous_;
    Pose current_;
    Pose shown_;  ///< Where the object was left; any other pose is the game's doing.
    Vector3 shownLocalPosition_;
    bool hadGravity_ = false;
    int stillSteps_ = 0;
};

}  // namespace qs
