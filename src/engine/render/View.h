#pragma once

#include <array>

#include "engine/core/Layers.h"
#include "engine/core/Matrix4.h"
#include "engine/core/Shapes.h"

namespace qs {

class Camera;

/// The smallest axis-aligned box around a transformed one.
Bounds Transformed(const Bounds& bounds, const Matrix4& matrix);

/// A place to look from, and what can be seen from there.
class View {
public:
    View(Pose pose, const Matrix4& projection, LayerMask mask = allLayers);
    explicit View(const Camera& camera);

    /// May say yes to a box that just misses a corner.
    bool Sees(const Bounds& bounds) const;

    /// From how far to how far along `way` the view may be carried, turned as it is, and still see the box as
    /// Sees does; `from` above `to` when nowhere. One test for a whole line of places to look from.
    struct Stretch {
        float from;
        float to;
        bool Holds(float distance) const { return distance >= from && distance <= to; }
    };
    Stretch SeenAlong(const Bounds& bounds, Vector3 way) const;

    /// The share of the picture's height that something of that size fills at that place.
    float ScreenHeight(Vector3 position, float size) const;

    Pose pose;
    Matrix4 projection;
    Matrix4 toClip;
    LayerMask mask;

private:
    struct Plane {
        Vector3 normal;
        float offset;
    };
    std::array<Plane, 6> planes_;
};

}  // namespace qs
