#pragma once

#include <list>

#include "engine/physics/internal/SimulatedBody.h"

namespace qs {

/// Moves the dynamic bodies. The simulation holds only them and the colliders within their reach, so its
/// cost does not grow with the scene, and it is skipped while they all rest.
class Dynamics {
public:
    Dynamics();
    ~Dynamics();

    void Add(RigidBody& body);
    void Remove(const RigidBody& body);

    /// Both wake the bodies that the volume may have been holding up.
    void Attach(Volume& volume);
    void Detach(Volume& volume);

    void Step(const Space& space);
    void Show(float blend);

private:
    struct Simulation;

    /// A collider that does not give way, for as long as a body is near it.
    struct Obstacle {
        std::shared_ptr<btCollisionShape> shape;
        btCollisionObject object;
        bool needed = true;
    };

    SimulatedBody* Find(const RigidBody* body);
    void WakeNear(const Volume& volume);
    void GatherObstacles(const Space& space);
    void KeepObstacle(Volume& volume, const Space& space);
    void DropUnneededObstacles();

    std::unique_ptr<Simulation> simulation_;  ///< Made for the first body.
    std::list<SimulatedBody> bodies_;
    std::list<Obstacle> obstacles_;
    std::vector<SimulatedBody*> dynamic_;  ///< As of the last step.
};

}  // namespace qs
