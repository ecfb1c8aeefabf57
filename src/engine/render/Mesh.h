#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Colour.h"
#include "engine/core/Matrix4.h"
#include "engine/core/Shapes.h"

namespace qs {

/// Triangles for drawing, collision and navigation. Seen from its front a triangle runs clockwise, so its
/// normal is Cross(b - a, c - a). A mesh is finished before it is shared, and never changes afterwards.
struct Mesh {
    struct Vertex {
        Vector3 position;
        Vector3 normal;
        Vector2 uv;
        Colour colour = Colour::white;
        float glow = 0;       ///< As a material's; the greater of the two counts.
        float nightGlow = 0;  ///< Likewise.
        float foot = 0;       ///< The height of the lowest point of its shape; see Material's "_fill".
    };

    /// The run of indices that one material slot draws.
    struct Slot {
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
    };

    struct BoneWeights {
        std::array<std::uint8_t, 2> bones{};
        float firstWeight = 1;  ///< The second bone has the rest.
    };

    struct BlendShape {
        std::string name;
        std::vector<Vector3> offsets;  ///< One for each vertex, at full weight.
    };

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Slot> slots;  ///< None means one slot that holds everything.
    Bounds bounds;

    std::vector<BoneWeights> skin;  ///< One for each vertex, or none.
    std::vector<Matrix4> inverseBindPoses;
    std::vector<BlendShape> blendShapes;

    std::size_t SlotCount() const { return std::max<std::size_t>(slots.size(), 1); }
    Slot SlotAt(std::size_t slot) const {
        return slots.empty() ? Slot{0, std::uint32_t(indices.size())} : slots[slot];
    }

    /// Adds a slot's triangles to the indices of a mesh in which these vertices begin at `firstVertex`.
    void AppendSlot(std::size_t slot, std::uint32_t firstVertex, bool turnOver,
                    std::vector<std::uint32_t>& target) const;
    void FitBounds();
};

/// Carries normals through a placement that may be unevenly scaled or mirrored.
struct NormalMatrix {
    explicit NormalMatrix(const Matrix4& placement);
    Vector3 Transform(Vector3 normal) const;

    std::array<Vector3, 3> columns;
    bool mirrors;  ///< Then triangles must be turned over.
};

using MeshPtr = std::shared_ptr<const Mesh>;

}  // namespace qs
