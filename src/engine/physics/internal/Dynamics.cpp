/*
 * Steps the dynamic bodies through a private Bullet world. Each body is prepared and hands over
 * its velocity, nearby volumes that do not give way are mirrored as static obstacles, the world
 * advances in one or more strides, and the results are read back. Obstacles are gathered after the
 * velocities are final, because a body's reach grows with its speed. The list of dynamic bodies
 * outlives the step, since waking and showing walk it later, so a removed body must leave that
 * list before it is destroyed.
 */
#include "engine/physics/internal/Dynamics.h"

#include "engine/core/Time.h"

namespace qs {
namespace {

/// Metres. Faster bodies take several short steps, so that they cannot pass through a wall.
constexpr float longestStride = 0.15F;

/// Where a dynamic body meets an obstacle.
struct Touch {
    const btCollisionObject* body;
    btVector3 point;   ///< On the obstacle.
    btVector3 normal;  ///< Towards the body.
    // Negative while the two overlap.
    btScalar gap;

    // At least one of the pair must be static. Bullet's normal points from body 1 towards body 0,
    // so it is flipped when the obstacle is body 0.
    static Touch At(const btPersistentManifold& manifold, int index) {
        const btManifoldPoint& contact = manifold.getContactPoint(index);
        if (manifold.getBody1()->isStaticObject()) {
            return {manifold.getBody0(), contact.m_positionWorldOnB, contact.m_normalWorldOnB,
                    contact.getDistance()};
        }
        return {manifold.getBody1(), contact.m_positionWorldOnA, -contact.m_normalWorldOnB,
                contact.getDistance()};
    }

    /// An edge that lies flush with a nearer surface is only a seam in it.
    bool IsSeamIn(const Touch& surface) const {
        // The nearer surface must differ in direction by more than about a quarter of a degree,
        // and the point may rise less than 2 mm above its plane. A box sliding over two floor
        // tiles loses the sideways contact at their joint and keeps the upward one. The strict gap
        // comparison means that two contacts can never remove each other.
        return body == surface.body && surface.gap < gap && normal.dot(surface.normal) < 0.99999 &&
               (point - surface.point).dot(surface.normal) < 0.002;
    }
};

/// A world in which a body does not trip over the edges between flush boxes or triangles.
class SeamlessWorld : public btDiscreteDynamicsWorld {
public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

private:
    // Bullet calls this after finding contacts and before solving them, so a contact removed here
    // has no effect on the motion.
    void solveConstraints(btContactSolverInfo& info) override {
        std::vector<btPersistentManifold*> manifolds;
        std::vector<Touch> touches;
        for (int i = 0; i < getDispatcher()->getNumManifolds(); ++i) {
            btPersistentManifold* manifold = getDispatcher()->getManifoldByIndexInternal(i);
            // Pairs of two moving bodies are left alone; seams are looked for only on obstacles.
            if (!manifold->getBody0()->isStaticObject() && !manifold->getBody1()->isStaticObject()) continue;
            manifolds.push_back(manifold);
            for (int j = 0; j < manifold->getNumContacts(); ++j) touches.push_back(Touch::At(*manifold, j));
        }
        // Begins only once every touch is collected, so the outcome does not depend on the order
        // of the manifolds.
        for (btPersistentManifold* manifold : manifolds) {
            // Backwards, because removing a contact moves the last one into its slot.
            for (int j = manifold->getNumContacts() - 1; j >= 0; --j) {
                const Touch touch = Touch::At(*manifold, j);
                if (std::ranges::any_of(touches, [&](const Touch& other) { return touch.IsSeamIn(other); })) {
                    manifold->removeContactPoint(j);
                }
            }
        }
        btDiscreteDynamicsWorld::solveConstraints(info);

        // Remembered contacts keep a tumbling box steady, but would hold a walker to where it has been.
        for (btPersistentManifold* manifold : manifolds) {
            if (manifold->getNumContacts() == 0) continue;
            const btRigidBody* body = btRigidBody::upcast(Touch::At(*manifold, 0).body);
            if (body && body->getAngularFactor().isZero()) manifold->clearManifold();
        }
    }
};

// Bullet allocates these pools up front and turns to the heap when they are full, so 128 is not a
// limit on contacts.
btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 128;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 128;
    return info;
}

}  // namespace

struct Dynamics::Simulation {
    Simulation() {
        world.setGravity({0, 0, 0});  // Each body brings its own.
        // Overlaps are undone by moving, never by adding speed, so that a landing does not bounce.
        world.getSolverInfo().m_splitImpulsePenetrationThreshold = 0;
        // The share of an overlap, less the slop below, that one stride undoes: of 11 mm, about 8
        // mm.
        world.getSolverInfo().m_erp2 = 0.8;
        // A body that is pushed all the way out loses its contact for a step, and so trembles.
        world.getSolverInfo().m_linearSlop = 0.001;
    }

    // The world points to the four members before it, so it is declared last and destroyed first.
    btDefaultCollisionConfiguration configuration{SmallPools()};
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    SeamlessWorld world{&dispatcher, &broadphase, &solver, &configuration};
};

Dynamics::Dynamics() = default;

// Obstacles are destroyed before the simulation and do not unregister themselves. The bodies do,
// in their own destructors, while the simulation still exists.
Dynamics::~Dynamics() {
    for (Obstacle& obstacle : obstacles_) simulation_->world.removeCollisionObject(&obstacle.object);
}

void Dynamics::Add(RigidBody& body) {
    if (!simulation_) simulation_ = std::make_unique<Simulation>();
    bodies_.emplace_back(body, simulation_->world);
}

void Dynamics::Remove(const RigidBody& body) {
    // Before the body leaves the list, as Find looks it up there.
    std::erase(dynamic_, Find(&body));
    bodies_.remove_if([&](const SimulatedBody& simulated) { return &simulated.component == &body; });
}

SimulatedBody* Dynamics::Find(const RigidBody* body) {
    if (!body) return nullptr;
    const auto found = std::ranges::find(bodies_, body, [](const auto& other) { return &other.component; });
    return found == bodies_.end() ? nullptr : &*found;
}

void Dynamics::Attach(Volume& volume) {
    if (volume.collider.IsTrigger()) return;
    if (SimulatedBody* body = Find(volume.body)) {
        // In a fixed order, or the body's shape would look new whenever one of its colliders moved.
        body->solids.insert(std::ranges::lower_bound(body->solids, &volume), &volume);
    }
    WakeNear(volume);
}

void Dynamics::Detach(Volume& volume) {
    if (volume.collider.IsTrigger()) return;
    if (SimulatedBody* body = Find(volume.body)) std::erase(body->solids, &volume);
    WakeNear(volume);
}

void Dynamics::WakeNear(const Volume& volume) {
    for (SimulatedBody* body : dynamic_) {
        // A body's own volumes always lie within its reach, so without the second test they would
        // wake it whenever they were filed again.
        if (!body->IsResting() || volume.body == &body->component) continue;
        if (Intersects(body->Reach(), volume.bounds)) body->Wake();
    }
}

void Dynamics::Step(const Space& space) {
    dynamic_.clear();
    for (SimulatedBody& body : bodies_) {
        if (body.Prepare(space)) dynamic_.push_back(&body);
    }
    // Also true of an empty list, so the simulation is not touched before the first body has made
    // it. A single body awake steps them all.
    if (std::ranges::all_of(dynamic_, &SimulatedBody::IsResting)) return;

    float fastest = 0;
    for (SimulatedBody* body : dynamic_) {
        body->BeginStep();
        fastest = std::max(fastest, body->component.velocity.Length());
    }
    GatherObstacles(space);
    // A body that covers 0.4 m in the step gives 1 + int(2.67) = 3 strides of 0.13 m. BeginStep
    // limits the speed, and so the count.
    const int strides = 1 + int(fastest * Time::physicsStep / longestStride);
    // With 0 substeps Bullet advances by exactly the time given, instead of saving it up for fixed
    // steps of its own.
    for (int i = 0; i < strides; ++i)
        simulation_->world.stepSimulation(Time::physicsStep / float(strides), 0);
    for (SimulatedBody* body : dynamic_) body->EndStep();
}

// Unmarks every obstacle, marks those still near a body, then drops the rest. Volumes of other
// dynamic bodies are passed over, since those bodies are in the world themselves; kinematic ones
// do become obstacles.
void Dynamics::GatherObstacles(const Space& space) {
    for (Obstacle& obstacle : obstacles_) obstacle.needed = false;
    for (const SimulatedBody* body : dynamic_) {
        for (Volume* volume : space.Near(body->Reach(), TriggerRule::Ignore)) {
            const SimulatedBody* owner = Find(volume->body);
            if (!owner || !owner->IsDynamic()) KeepObstacle(*volume, space);
        }
    }
    DropUnneededObstacles();
}

void Dynamics::KeepObstacle(Volume& volume, const Space& space) {
    const int layer = int(MaskOf(volume.Layer()));
    const int blocks = int(~space.ignoredLayers[volume.Layer()]);
    // Known by its shape's address and its filter. A change of either adds a new obstacle and
    // leaves the old one to be dropped. Sharing ownership of the shape keeps its address from
    // being reused meanwhile.
    auto obstacle = std::ranges::find_if(obstacles_, [&](const Obstacle& known) {
        const btBroadphaseProxy& filed = *known.object.getBroadphaseHandle();
        return known.shape == volume.Shape() && filed.m_collisionFilterGroup == layer &&
               filed.m_collisionFilterMask == blocks;
    });
    if (obstacle == obstacles_.end()) {
        obstacle = obstacles_.emplace(obstacles_.end());
        obstacle->shape = volume.Shape();
        obstacle->object.setCollisionShape(obstacle->shape.get());
        obstacle->object.setFriction(1);  // Multiplied by the body's.
        // Bullet skips pairs in which neither side is active, so obstacles are not tested against
        // each other.
        obstacle->object.setActivationState(ISLAND_SLEEPING);
        simulation_->world.addCollisionObject(&obstacle->object, layer, blocks);
    }
    // Placed anew in each step that runs, since a known obstacle may have moved.
    obstacle->object.setWorldTransform(ToBullet(*volume.pose));
    obstacle->needed = true;
}

void Dynamics::DropUnneededObstacles() {
    obstacles_.remove_if([&](Obstacle& obstacle) {
        // The world holds a plain pointer, so it must let go before the list frees the object.
        if (!obstacle.needed) simulation_->world.removeCollisionObject(&obstacle.object);
        return !obstacle.needed;
    });
}

void Dynamics::Show(float blend) {
    for (SimulatedBody* body : dynamic_) body->Show(blend);
}

}  // namespace qs
