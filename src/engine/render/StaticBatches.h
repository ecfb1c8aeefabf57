#pragma once

#include <unordered_map>

#include "engine/render/DrawQueue.h"
#include "engine/render/MeshRenderer.h"

namespace qs {

/// Merges static renderers into one mesh for each square of the map. Nothing tells it of changes: each
/// frame it takes a fingerprint of every square, and merges again those whose fingerprint differs.
class StaticBatches {
public:
    enum class Filter { All, Casters, StaticCasters };

    /// Once a frame, before any Collect.
    void Update();

    /// Fills the queue with all that its view sees, merged or not.
    void Collect(DrawQueue& queue, Filter filter);

    /// Changes when any scenery that casts a shadow does.
    std::uint64_t CasterFingerprint() const { return casterFingerprint_; }

private:
    struct Chunk {
        int layer = 0;
        bool castShadows = false;
        std::vector<const MeshRenderer*> members;
        std::uint64_t fingerprint = 0;
        std::uint64_t mergedFingerprint = 0;
        MeshPtr mesh;
    };

    struct Loose {
        Renderer* renderer;
        Bounds bounds;
    };

    std::unordered_map<std::uint64_t, Chunk> chunks_;
    std::vector<Loose> loose_;
    std::uint64_t casterFingerprint_ = 0;
};

}  // namespace qs
