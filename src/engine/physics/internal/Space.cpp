/*
 * Files volumes in bounding-box trees, solids apart from triggers, and finds them by box or along
 * a line. A volume's leaf is set just while it is filed, and callers use that to tell whether it
 * takes part. Results are candidates whose stored boxes match, so whoever needs the exact shape
 * must test again.
 */
#include "engine/physics/internal/Space.h"

namespace qs {
namespace {

constexpr float roomToMove = 0.3F;  // A mover is filed again only after this many metres.
constexpr int insertionsBeforeBalancing = 200;

btDbvtVolume BoxOf(Bounds bounds) { return btDbvtVolume::FromMM(ToBullet(bounds.min), ToBullet(bounds.max)); }

struct Collector : btDbvt::ICollide {
    using btDbvt::ICollide::Process;
    void Process(const btDbvtNode* leaf) override { found.push_back(static_cast<Volume*>(leaf->data)); }

    std::vector<Volume*> found;
};

}  // namespace

void Space::Update(Volume& volume) {
    const SceneObject& object = volume.collider.object();
    const Pose pose{object.TransformPoint(volume.collider.Centre()), object.Rotation()};
    Geometry geometry = volume.collider.GeometryAt(object.WorldScale());
    // An extent shorter than 0.1 mm counts as nothing. The volume leaves its tree but keeps its
    // earlier pose and geometry.
    if (geometry.extent.SqrLength() < 1e-8F || !geometry.extent.IsFinite() || !pose.IsFinite()) {
        return Remove(volume);
    }
    // Moving alone keeps the shape, by which Dynamics recognises its obstacle.
    if (geometry != volume.geometry) volume.shape.reset();
    volume.geometry = std::move(geometry);
    // There is no pose at the first filing, so appearing is not a move. Once set, the flag stays
    // set here.
    volume.hasMoved |= volume.pose && *volume.pose != pose;
    volume.pose = pose;
    volume.bounds = volume.geometry.BoundsAt(pose);
    volume.body = volume.collider.Body();

    btDbvtVolume box = BoxOf(volume.bounds);
    if (volume.leaf) {
        // Leaves the tree alone while the leaf's widened box still contains the new one.
        TreeOf(volume).update(volume.leaf, box, roomToMove);
    } else {
        volume.leaf = TreeOf(volume).insert(box, &volume);
        ++insertions_;
    }
}

void Space::Remove(Volume& volume) {
    // Clears the leaf, so removing a volume twice does no harm.
    if (volume.leaf) TreeOf(volume).remove(std::exchange(volume.leaf, nullptr));
}

void Space::Balance() {
    if (insertions_ < insertionsBeforeBalancing) return;
    insertions_ = 0;
    solids_.optimizeTopDown(4);
    triggers_.optimizeTopDown(4);
}

std::vector<Volume*> Space::Near(Bounds bounds, TriggerRule triggers) const {
    Collector collector;
    solids_.collideTV(solids_.m_root, BoxOf(bounds), collector);
    if (triggers == TriggerRule::Include) triggers_.collideTV(triggers_.m_root, BoxOf(bounds), collector);
    return std::move(collector.found);
}

std::vector<Volume*> Space::TriggersNear(Bounds bounds) const {
    Collector collector;
    triggers_.collideTV(triggers_.m_root, BoxOf(bounds), collector);
    return std::move(collector.found);
}

std::vector<Volume*> Space::Along(Vector3 from, Vector3 to, float radius, TriggerRule triggers) const {
    const btVector3 travel = ToBullet(to - from);
    btVector3 inverse;
    unsigned signs[3];
    for (int axis = 0; axis < 3; ++axis) {
        // Travel is not normalised, so the line runs from 0 to 1, which is the limit passed below.
        // An axis without travel gets a huge inverse instead of a division by zero.
        inverse[axis] = travel[axis] == 0 ? BT_LARGE_FLOAT : 1 / travel[axis];
        signs[axis] = inverse[axis] < 0;
    }
    // A little more than the radius, so that a ray straight down a seam finds the boxes on both sides.
    const btVector3 reach = ToBullet(Vector3::one * (radius + 0.001F));
    Collector collector;
    btAlignedObjectArray<const btDbvtNode*> stack;
    const auto search = [&](const btDbvt& tree) {
        tree.rayTestInternal(tree.m_root, ToBullet(from), ToBullet(to), inverse, signs, 1, -reach, reach,
                             stack, collector);
    };
    search(solids_);
    if (triggers == TriggerRule::Include) search(triggers_);
    return std::move(collector.found);
}

}  // namespace qs
