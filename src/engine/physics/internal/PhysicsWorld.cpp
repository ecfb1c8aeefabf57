/*
 * Sets the order of a physics step: changed colliders are filed, the bodies move, changes are
 * filed again, and only then are triggers stepped, against the new places.
 */
#include "engine/physics/internal/PhysicsWorld.h"

#include "engine/core/Time.h"

namespace qs {

void PhysicsWorld::CatchUp() {
    for (Volume* volume : space.changed) {
        volume->stale = false;
        // Before the update, while the volume still names its old body and bounds; attaching then
        // uses the new ones.
        if (volume->leaf) dynamics.Detach(*volume);
        space.Update(*volume);
        if (volume->leaf) {
            dynamics.Attach(*volume);
            triggers.Retest(*volume);
        } else {
            triggers.Remove(*volume);
        }
    }
    space.changed.clear();
    space.Balance();
}

void PhysicsWorld::Remove(Volume& volume) {
    if (std::exchange(volume.stale, false)) std::erase(space.changed, &volume);
    if (volume.leaf) dynamics.Detach(volume);
    space.Remove(volume);
    triggers.Remove(volume);
}

void PhysicsWorld::Receive() {
    dynamics.Show(1);  // OnPhysicsStep sees each body where the simulation has it.
}

void PhysicsWorld::Simulate() {
    CatchUp();
    dynamics.Step(space);
    CatchUp();
    triggers.Step(space);
}

void PhysicsWorld::Interpolate() { dynamics.Show(Time::PhysicsBlend()); }

}  // namespace qs
