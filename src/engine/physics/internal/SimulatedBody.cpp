/*
 * Takes one rigid body through a step: Prepare, BeginStep, the world's own stepping, then EndStep,
 * with Show in between steps. The previous and current poses are the last two simulated ones,
 * while the shown pose records where the object was left, so a difference from the object reveals
 * a move made elsewhere. Bullet places a body by its centre of mass, so poses are shifted on the
 * way in and back out. Being in the Bullet world is what makes a body dynamic.
 */
#include "engine/physics/internal/SimulatedBody.h"

#include "engine/core/Time.h"

namespace qs {
namespace {

constexpr float step = Time::physicsStep;
constexpr float stillSpeed = 0.005F;
constexpr int stepsUntilResting = 25;
// Metres per second; this also bounds the number of strides in a step.
constexpr float fastestSpeed = 100;

}  // namespace

SimulatedBody::SimulatedBody(RigidBody& rigidBody, btDynamicsWorld& world)
    : component(rigidBody), world_(world) {
    // Bullet's own sleeping is off, because resting is counted here in steps.
    body_.setActivationState(DISABLE_DEACTIVATION);
    NoteShownPose();
    previous_ = current_ = shown_;
}

SimulatedBody::~SimulatedBody() { Leave(); }

void SimulatedBody::Leave() {
    if (body_.isInWorld()) world_.removeRigidBody(&body_);
    Wake();
}

bool SimulatedBody::Prepare(const Space& space) {
    AdoptOutsideMoves();
    // Done even if the step is then skipped because all bodies rest, so Show blends two equal
    // poses and the object stays put.
    previous_ = current_;
    if (component.kinematic || component.object().WorldScale() == Vector3{} || !current_.IsFinite()) {
        Leave();
        return false;
    }

    std::vector<Part> parts = CurrentParts();
    // Offsets are worked out afresh from world poses and carry rounding errors. An exact
    // comparison could rebuild the shape over and over, and each rebuild wakes the body.
    const auto same = [](const Part& a, const Part& b) {
        return a.shape == b.shape && Distance(a.offset.position, b.offset.position) < 0.001F &&
               Angle(a.offset.rotation, b.offset.rotation) < 0.5F;
    };
    if (!compound_ || !std::ranges::equal(parts, parts_, same)) Rebuild(std::move(parts));

    LayerMask layers = 0;
    LayerMask blockedBy = 0;
    // The whole body is filed under the union of its solids' layers. With solids on layers 1 and
    // 2, it still meets layer 3 if only layer 1 ignores it.
    for (const Volume* volume : solids) {
        layers |= MaskOf(volume->Layer());
        blockedBy |= ~space.ignoredLayers[volume->Layer()];
    }
    const btBroadphaseProxy* filed = body_.getBroadphaseHandle();
    if (!filed || filed->m_collisionFilterGroup != int(layers) ||
        filed->m_collisionFilterMask != int(blockedBy)) {
        Leave();
        // Before adding: the body is constructed with mass 0, which Bullet takes as static and
        // would not move.
        body_.setMassProps(component.mass, inertiaPerKilogram_ * component.mass);
        world_.addRigidBody(&body_, int(layers), int(blockedBy));
    }

    const bool pushed = component.velocity.Length() > stillSpeed ||
                        component.angularVelocity.Length() > stillSpeed ||
                        component.torqueImpulse_ != Vector3{};
    // The exchange stands first so that the remembered setting is refreshed even when the body was
    // pushed.
    if (std::exchange(hadGravity_, component.useGravity) != component.useGravity || pushed) Wake();
    return true;
}

bool SimulatedBody::IsResting() const { return stillSteps_ >= stepsUntilResting; }

Bounds SimulatedBody::Reach() const {
    // Starts at the body's position, so a body without solids still has bounds.
    Bounds bounds{current_.position, current_.position};
    for (const Volume* volume : solids) {
        bounds.Include(volume->bounds.min);
        bounds.Include(volume->bounds.max);
    }
    return Grown(bounds, 0.25F + component.velocity.Length() * step);
}

std::vector<SimulatedBody::Part> SimulatedBody::CurrentParts() const {
    std::vector<Part> parts;
    const Quaternion undo = shown_.rotation.Inverse();
    for (Volume* volume : solids) {
        // A mesh adds nothing to the moving shape, though its volume still counts towards the
        // layers and the reach.
        if (volume->geometry.mesh) continue;
        // Measured from the shown pose, since the volumes took their poses from the object and not
        // from the simulation.
        const Pose offset{undo * (volume->pose->position - shown_.position), undo * volume->pose->rotation};
        parts.push_back({volume->Shape(), offset});
    }
    return parts;
}

void SimulatedBody::Rebuild(std::vector<Part> parts) {
    // The shape is replaced only outside the world; Prepare then finds no broadphase handle and
    // adds the body again.
    Leave();
    parts_ = std::move(parts);
    centreOfMass_ = {};
    // A plain average, whatever the parts' sizes: parts at x = 0 and x = 1 give 0.5. Without parts
    // it stays at the origin.
    for (const Part& part : parts_) centreOfMass_ += part.offset.position / float(parts_.size());

    compound_.emplace(false);
    // The compound keeps plain pointers to the shapes, which live as long as parts_ holds them.
    for (const Part& part : parts_) {
        const Pose offset{part.offset.position - centreOfMass_, part.offset.rotation};
        compound_->addChildShape(ToBullet(offset), part.shape.get());
    }
    // Worked out for 1 kg and multiplied by the mass later, so a change of mass needs no rebuild.
    inertiaPerKilogram_ = {1, 1, 1};
    if (!parts_.empty()) compound_->calculateLocalInertia(1, inertiaPerKilogram_);
    body_.setCollisionShape(&*compound_);
}

void SimulatedBody::BeginStep() {
    RigidBody& source = component;
    if (!source.velocity.IsFinite()) source.velocity = {};
    if (source.useGravity) source.velocity += Physics::gravity * step;
    // Dividing lets strong drag slow a body but never reverse it: drag * step = 3 leaves a quarter
    // of the speed, where multiplying by 1 - 3 would give -2 times.
    source.velocity = ClampLength(source.velocity / (1 + source.drag * step), fastestSpeed);

    // Before the transform, because setting that is what turns the inertia to the world's axes.
    body_.setMassProps(source.mass, inertiaPerKilogram_ * source.mass);
    body_.setAngularFactor(source.freezeRotation ? 0 : 1);
    body_.setFriction(source.friction);
    body_.setCenterOfMassTransform(
        ToBullet(Pose{current_.position + current_.rotation * centreOfMass_, current_.rotation}));
    body_.setLinearVelocity(ToBullet(source.velocity));
    const Vector3 spin = source.angularVelocity / (1 + source.angularDrag * step);
    body_.setAngularVelocity(ToBullet(source.freezeRotation ? Vector3{} : spin));
    // After the angular velocity, which would overwrite it. The exchange empties the store, so
    // each impulse acts once.
    body_.applyTorqueImpulse(ToBullet(std::exchange(source.torqueImpulse_, {})));
}

void SimulatedBody::EndStep() {
    component.velocity = FromBullet(body_.getLinearVelocity());
    component.angularVelocity = FromBullet(body_.getAngularVelocity());
    if (!component.freezeRotation) current_.rotation = FromBullet(body_.getOrientation());
    // Needs the new rotation, since the centre of mass has turned about the object's origin.
    current_.position = FromBullet(body_.getCenterOfMassPosition()) - current_.rotation * centreOfMass_;
    Place(current_);

    // Only travel counts here. A body spinning on the spot is kept awake by Prepare, which looks
    // at its angular velocity.
    const bool still = Distance(previous_.position, current_.position) < stillSpeed * step;
    stillSteps_ = still ? std::min(stillSteps_ + 1, stepsUntilResting) : 0;
}

void SimulatedBody::Show(float blend) {
    if (!IsDynamic() || !component.interpolate || component.kinematic) return;
    AdoptOutsideMoves();
    // Equal rotations are passed on untouched, so that Place finds no difference and does not set
    // them.
    const bool turning = previous_.rotation != current_.rotation;
    Place({Lerp(previous_.position, current_.position, blend),
           turning ? Slerp(previous_.rotation, current_.rotation, blend) : current_.rotation});
}

void SimulatedBody::AdoptOutsideMoves() {
    const Pose left = shown_;
    const Vector3 leftLocalPosition = shownLocalPosition_;
    NoteShownPose();
    if (shown_ == left) return;
    Wake();

    // Turning a walker, or carrying it on a platform, must not disturb its smooth motion.
    if (shown_.rotation != left.rotation) previous_.rotation = current_.rotation = shown_.rotation;
    // An unchanged local position means that a parent moved. Both poses shift alike, which keeps
    // the blend: carried 2 m, a pair at 0 and 1 becomes 2 and 3. A move of the object itself makes
    // both poses equal instead, so it is not smoothed.
    if (shownLocalPosition_ == leftLocalPosition && IsDynamic()) {
        previous_.position += shown_.position - left.position;
        current_.position += shown_.position - left.position;
    } else if (shown_.position != left.position) {
        previous_.position = current_.position = shown_.position;
    }
}

void SimulatedBody::Place(Pose pose) {
    if (pose.position != shown_.position) component.object().SetPosition(pose.position);
    if (pose.rotation != shown_.rotation) component.object().SetRotation(pose.rotation);
    // Read back, not copied from the argument: rounding in the object's transforms could otherwise
    // look like an outside move.
    NoteShownPose();
}

void SimulatedBody::NoteShownPose() {
    const SceneObject& object = component.object();
    shown_ = {object.Position(), object.Rotation()};
    shownLocalPosition_ = object.LocalPosition();
}

}  // namespace qs
