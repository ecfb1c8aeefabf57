#pragma once

#include "engine/physics/internal/Dynamics.h"
#include "engine/physics/internal/Triggers.h"

namespace qs {

/// A peer's physics. Colliders report their own changes, so a step costs only as much as moved.
class PhysicsWorld : public System {
public:
    /// Takes in every collider that changed since the last call.
    void CatchUp();
    void Remove(Volume& volume);

    Space space;
    Triggers triggers;
    Dynamics dynamics;

private:
    void Receive() override;
    void Simulate() override;
    void Interpolate() override;
    void Shutdown() override { triggers.silent = true; }
};

}  // namespace qs
