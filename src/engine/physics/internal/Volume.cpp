/*
 * Builds Bullet shapes from collider geometry and answers exact questions about them: whether two
 * volumes overlap, and where a ray or moving sphere first meets one. Boxes, spheres and capsules
 * are convex and go straight to a distance test, while a mesh is tested triangle by triangle in
 * its own space. The pose of a volume must be set before any of these calls, since it is read
 * without a check.
 */
#include "engine/physics/internal/Volume.h"

#include <array>

#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

namespace qs {
namespace {

std::shared_ptr<btCollisionShape> MakeBox(Vector3 half) {
    // The margin rounds the edges off, so a larger one would leave a groove between flush boxes.
    half = Max(half, Vector3::one * 0.001F);
    auto box = std::make_shared<btBoxShape>(ToBullet(half));
    box->setMargin(0.0005);
    return box;
}

// The scale is worked into the corners, so the finished shape needs only a position and rotation.
std::shared_ptr<btCollisionShape> MakeSurface(const Mesh& mesh, Vector3 scale) {
    // The shape points into the triangles, so both live in one block. The shape is optional
    // because it builds its tree on construction and so must wait until the triangles are in.
    struct Surface {
        btTriangleMesh triangles;
        std::optional<btBvhTriangleMeshShape> shape;
    };
    const auto surface = std::make_shared<Surface>();
    const auto corner = [&](std::size_t i) {
        return ToBullet(Scale(mesh.vertices[mesh.indices[i]].position, scale));
    };
    // Indices left over after the last full three are ignored: with 7, the loop takes 0 and 3 and
    // stops at 6.
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        surface->triangles.addTriangle(corner(i), corner(i + 1), corner(i + 2));
    }
    // This pointer leads to the shape but shares ownership of the whole block, which keeps the
    // triangles alive as long as the shape is used.
    return {surface, &surface->shape.emplace(&surface->triangles, true)};
}

std::shared_ptr<btCollisionShape> MakeShape(const Geometry& geometry) {
    const Vector3 extent = geometry.extent;
    if (geometry.kind == Geometry::Kind::Box) return MakeBox(extent);
    if (geometry.kind == Geometry::Kind::Mesh) return MakeSurface(*geometry.mesh, extent);
    // Here x is the radius and y half the full height. Bullet wants the distance between the
    // centres of the caps: radius 0.5 and half height 1 give 2 * (1 - 0.5) = 1, for a total height
    // of 2. When y does not exceed x nothing is left between the caps, and a sphere does.
    if (extent.y <= extent.x) return std::make_shared<btSphereShape>(extent.x);
    return std::make_shared<btCapsuleShape>(extent.x, 2 * (extent.y - extent.x));
}

bool ConvexOverlaps(const btConvexShape& a, const btTransform& placeA, const btConvexShape& b,
                    const btTransform& placeB) {
    // The distance is between the shapes' cores, and there is none when those intersect.
    btGjkEpaSolver2::sResults result;
    if (!btGjkEpaSolver2::Distance(&a, placeA, &b, placeB, {1, 0, 0}, result)) return true;
    // A sphere's core is its centre and its margin its radius, so spheres of 0.5 and 0.3 overlap
    // when their centres are less than 0.8 apart. Merely touching does not count.
    return result.distance < a.getMargin() + b.getMargin();
}

// Receives a mesh's triangles one by one, with corners in the mesh's space, which is why the
// triangle's own transform is the identity. Once one overlaps, the rest skip the distance test.
struct TriangleOverlap : btTriangleCallback {
    TriangleOverlap(const btConvexShape& convex, const btTransform& inMesh) : shape(convex), place(inMesh) {}

    void processTriangle(btVector3* corners, int, int) override {
        btTriangleShape triangle(corners[0], corners[1], corners[2]);
        triangle.setMargin(0);
        found = found || ConvexOverlaps(shape, place, triangle, btTransform::getIdentity());
    }

    const btConvexShape& shape;
    btTransform place;
    bool found = false;
};

// The cast holds only for geometry that is not a mesh, so callers check that first.
const btConvexShape& Convex(Volume& volume) { return static_cast<const btConvexShape&>(*volume.Shape()); }

/// Bullet's ray test against a convex shape only converges roughly: it reports a box that a ray passes a
/// few tenths of a metre beside, as from a camera resting by one. A ray meets a box where it has entered the
/// slabs between each pair of its faces and left none.
std::optional<CastHit> RayAgainstBox(Volume& volume, Ray ray, float length) {
    const Pose& pose = *volume.pose;
    // Turning and shifting the ray into the box's space changes no lengths, so distances found
    // there hold in the world as well.
    const Quaternion toLocal = pose.rotation.Inverse();
    const Vector3 start = toLocal * (ray.origin - pose.position);
    const Vector3 way = toLocal * ray.direction;
    const Vector3 half = volume.geometry.extent;
    const std::array<std::array<float, 3>, 3> axes{{
        {start.x, way.x, half.x},
        {start.y, way.y, half.y},
        {start.z, way.z, half.z},
    }};
    // The span starts as the whole ray and each axis narrows it; a box beyond the length therefore
    // ends with enter greater than leave.
    float enter = 0;
    float leave = length;
    std::size_t enteredBy = axes.size();
    for (std::size_t axis = 0; axis < axes.size(); ++axis) {
        const auto [from, along, extent] = axes[axis];
        // A ray parallel to these faces either misses the box altogether or is not limited by this
        // axis, and dividing by almost nothing is avoided.
        if (std::abs(along) < 1e-9F) {
            if (std::abs(from) > extent) return std::nullopt;
            continue;
        }
        // The sign of the direction picks the nearer face. From -3 along +1 with half size 1,
        // first is 2 and second 4; from 3 along -1 they are the same.
        const float first = (-std::copysign(extent, along) - from) / along;
        const float second = (std::copysign(extent, along) - from) / along;
        if (first > enter) {
            enter = first;
            enteredBy = axis;
        }
        leave = std::min(leave, second);
    }
    // From inside, as from a box's face, Bullet reports nothing either.
    if (enter > leave || enteredBy == axes.size()) return std::nullopt;
    std::array<float, 3> normal{};
    // The face that was entered last is the one hit, and its normal points against the ray.
    normal[enteredBy] = -std::copysign(1.0F, axes[enteredBy][1]);
    return CastHit{volume.collider, ray.At(enter), pose.rotation * Vector3{normal[0], normal[1], normal[2]},
                   enter};
}

}  // namespace

// Built from the geometry at the first call and then kept, so a later change of geometry shows
// only once shape has been reset.
const std::shared_ptr<btCollisionShape>& Volume::Shape() {
    if (!shape) shape = MakeShape(geometry);
    return shape;
}

bool Overlaps(const btConvexShape& shape, const btTransform& place, Volume& volume) {
    if (!volume.geometry.mesh) return ConvexOverlaps(shape, place, Convex(volume), ToBullet(*volume.pose));

    // Brings the convex shape into the mesh's space, where its box selects the triangles worth
    // testing.
    TriangleOverlap overlap(shape, ToBullet(*volume.pose).inverseTimes(place));
    btVector3 low;
    btVector3 high;
    shape.getAabb(overlap.place, low, high);
    static_cast<const btConcaveShape&>(*volume.Shape()).processAllTriangles(&overlap, low, high);
    return overlap.found;
}

// Puts the convex volume first, swapping the two if the first is a mesh.
bool Overlaps(Volume& first, Volume& second) {
    if (!first.geometry.mesh) return Overlaps(Convex(first), ToBullet(*first.pose), second);
    return !second.geometry.mesh && Overlaps(second, first);
}

std::optional<CastHit> CastAgainst(Volume& volume, Ray ray, float radius, float length) {
    const btSphereShape sphere(radius);
    const btTransform from = ToBullet(Pose{ray.origin});
    const btTransform to = ToBullet(Pose{ray.At(length)});
    // A cast that starts inside a convex volume finds nothing. Meshes skip this test.
    if (!volume.geometry.mesh && Overlaps(sphere, from, volume)) return std::nullopt;

    btCollisionObject target;
    const btCollisionShape* shape = volume.Shape().get();
    target.setWorldTransform(ToBullet(*volume.pose));
    const auto hit = [&](const auto& result) -> std::optional<CastHit> {
        if (!result.hasHit()) return std::nullopt;
        return CastHit{volume.collider, FromBullet(result.m_hitPointWorld),
                       FromBullet(result.m_hitNormalWorld).Normalized(),
                       float(result.m_closestHitFraction * length)};
    };
    if (radius > 0) {
        btCollisionWorld::ClosestConvexResultCallback result(from.getOrigin(), to.getOrigin());
        btCollisionWorld::objectQuerySingle(&sphere, from, to, &target, shape, target.getWorldTransform(),
                                            result, 0);
        return hit(result);
    }
    if (volume.geometry.kind == Geometry::Kind::Box) return RayAgainstBox(volume, ray, length);
    btCollisionWorld::ClosestRayResultCallback result(from.getOrigin(), to.getOrigin());
    btCollisionWorld::rayTestSingle(from, to, &target, shape, target.getWorldTransform(), result);
    return hit(result);
}

}  // namespace qs
