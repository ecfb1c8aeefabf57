/*
 * Finds what a view can see by testing boxes against the six planes of its frustum. The
 * constructor takes the planes out of toClip once, so a later change to pose or projection does
 * not reach them. Sees and SeenAlong apply the same test, the second solving it for a view on the
 * move.
 */
#include "engine/render/View.h"

#include <limits>

#include "engine/render/Camera.h"

namespace qs {
namespace {

Vector3 Abs(Vector3 v) { return Max(v, -v); }

}  // namespace

Bounds Transformed(const Bounds& bounds, const Matrix4& matrix) {
    const Vector3 size = bounds.Size();
    // The offset moves the centre alone. A size of 2, 1, 1 turned a quarter about y becomes 1, 1,
    // 2.
    return Bounds::Around(
        matrix.TransformPoint(bounds.Centre()),
        Abs(matrix.Column(0)) * size.x + Abs(matrix.Column(1)) * size.y + Abs(matrix.Column(2)) * size.z);
}

View::View(Pose pose, const Matrix4& projection, LayerMask mask)
    : pose(pose), projection(projection), mask(mask) {
    const Quaternion back = pose.rotation.Inverse();
    toClip = projection * Matrix4::Compose(back * -pose.position, back);
    for (int side = 0; side < 6; ++side) {
        const auto part = [&](int column) {
            // Inside the frustum x, y and z lie between -w and w, so side 3 gives w - y, which is
            // positive inside. The normals are not of unit length; the tests need just signs and
            // ratios.
            return toClip.m[column * 4 + 3] + toClip.m[column * 4 + side / 2] * (side % 2 ? -1.0F : 1.0F);
        };
        planes_[side] = {{part(0), part(1), part(2)}, part(3)};
    }
}

View::View(const Camera& camera)
    : View({camera.object().Position(), camera.object().Rotation()}, camera.Projection(),
           camera.cullingMask) {}

bool View::Sees(const Bounds& bounds) const {
    const Vector3 centre = bounds.Centre();
    const Vector3 half = bounds.Size() / 2;
    return std::ranges::all_of(planes_, [&](const Plane& plane) {
        return Dot(plane.normal, centre) + Dot(Abs(plane.normal), half) + plane.offset >= 0;
    });
}

View::Stretch View::SeenAlong(const Bounds& bounds, Vector3 way) const {
    const Vector3 centre = bounds.Centre();
    const Vector3 half = bounds.Size() / 2;
    Stretch stretch{-std::numeric_limits<float>::infinity(), std::numeric_limits<float>::infinity()};
    for (const Plane& plane : planes_) {
        // Carried t along the way, a plane's offset falls by t times the way's share along its normal.
        const float margin = Dot(plane.normal, centre) + Dot(Abs(plane.normal), half) + plane.offset;
        const float fall = Dot(plane.normal, way);
        if (fall > 0) {
            // The box is seen while margin - t * fall >= 0: margin 6 with fall 2 gives t up to 3,
            // with fall -2 t from -3.
            stretch.to = std::min(stretch.to, margin / fall);
        } else if (fall < 0) {
            stretch.from = std::max(stretch.from, margin / fall);
        } else if (margin < 0) {
            return {1, 0};
        }
    }
    return stretch;
}

float View::ScreenHeight(Vector3 position, float size) const {
    const bool perspective = projection.m[15] == 0;
    const float distance = perspective ? std::max(Distance(position, pose.position), 0.01F) : 1;
    // Clip space is 2 high, hence the 2: size 2 at distance 10 with m[5] = 1 fills 0.1.
    return size * projection.m[5] / (2 * distance);
}

}  // namespace qs
