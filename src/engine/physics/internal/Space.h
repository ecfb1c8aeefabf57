#pragma once

#include <array>

#include "engine/physics/internal/Volume.h"

namespace qs {

/// Where every collider is, in trees of boxes. Both searches may name volumes that are only close.
class Space {
public:
    /// Reads a volume's place, shape and body from the scene. One that has no size leaves its tree.
    void Update(Volume& volume);
    void Remove(Volume& volume);

    /// Rebuilds the trees after many insertions, which leave them lopsided.
    void Balance();

    std::vector<Volume*> Near(Bounds bounds, TriggerRule triggers) const;
    std::vector<Volume*> TriggersNear(Bounds bounds) const;
    std::vector<Volume*> Along(Vector3 from, Vector3 to, float radius, TriggerRule triggers) const;

    bool LayersCollide(int first, int second) const { return !MaskHas(ignoredLayers[first], second); }

    std::array<LayerMask, 32> ignoredLayers = [] {
        std::array<LayerMask, 32> ignored{};
        ignored.fill(MaskOf(cameraOnlyLayer));
        ignored[cameraOnlyLayer] = allLayers;
        return ignored;
    }();
    std::vector<Volume*> changed;

private:
    btDbvt& TreeOf(const Volume& volume) { return volume.collider.IsTrigger() ? triggers_ : solids_; }

    btDbvt solids_;
    btDbvt triggers_;
    int insertions_ = 0;
};

inline bool Intersects(Bounds a, Bounds b) { return b.Contains(a.ClosestPoint(b.Centre())); }

inline Bounds Grown(Bounds bounds, float margin) {
    return {bounds.min - Vector3::one * margin, bounds.max + Vector3::one * margin};
}

}  // namespace qs
