#include "engine/render/desktop/MeshStore.h"

#include <meshoptimizer.h>

namespace qs {
namespace {

using Bytes = std::array<std::uint8_t, 4>;

struct PackedVertex {
    Vector3 position;
    Vector3 normal;
    Vector3 uvAndFoot;
    Bytes colour{};
    Bytes glowsAndSlot{};
    Bytes bonesAndWeight{};
};

std::uint8_t ByteOf(float share) { return std::uint8_t(Clamp01(share) * 255 + 0.5F); }

Bytes BytesOf(Colour colour) {
    return {ByteOf(colour.r), ByteOf(colour.g), ByteOf(colour.b), ByteOf(colour.a)};
}

/// Adds coarse forms of each slot to `indices`, level by level, and tells where they lie.
std::vector<std::vector<Mesh::Slot>> AppendCoarse(const Mesh& mesh, const std::vector<PackedVertex>& packed,
                                                  std::vector<std::uint32_t>& indices) {
    constexpr std::size_t stride = sizeof(PackedVertex);
    constexpr float largestSize = 4;
    const float size = mesh.bounds.Size().Length();
    if (packed.empty() || size > largestSize || size < MeshStore::coarseError) return {};

    // Vertices that differ only in their normals count as one, or no hard edge could be removed.
    const float* positions = &packed[0].position.x;
    const meshopt_Stream sameness[] = {{positions, sizeof(Vector3), stride},
                                       {&packed[0].colour, 3 * sizeof(Bytes), stride}};
    std::vector<std::uint32_t> welded(indices.size());
    meshopt_generateShadowIndexBufferMulti(welded.data(), indices.data(), indices.size(), packed.size(),
                                           sameness, std::size(sameness));
    const float scale = meshopt_simplifyScale(positions, packed.size(), stride);

    std::vector<std::vector<Mesh::Slot>> levels;
    std::size_t lastKept = indices.size();
    for (int level = 0; level < MeshStore::coarseLevels; ++level) {
        const float error = MeshStore::coarseError * float(1 << level) / scale;
        const std::size_t levelStart = indices.size();
        std::vector<Mesh::Slot>& slots = levels.emplace_back();
        for (std::size_t slot = 0; slot < mesh.SlotCount(); ++slot) {
            const auto [first, count] = mesh.SlotAt(slot);
            const std::size_t start = indices.size();
            indices.resize(start + count);
            const std::size_t kept = meshopt_simplify(indices.data() + start, welded.data() + first, count,
                                                      positions, packed.size(), stride, 0, error, 0, nullptr);
            indices.resize(start + kept);
            slots.push_back({std::uint32_t(start), std::uint32_t(kept)});
        }
        const std::size_t kept = indices.size() - levelStart;
        if (level > 0 && kept >= lastKept) {
            indices.resize(levelStart);
            levels.pop_back();
            break;
        }
        lastKept = kept;
    }
    return levels;
}

}  // namespace

MeshStore::Copy::Copy() {
    constexpr std::size_t stride = sizeof(PackedVertex);
    glBindVertexArray(layout);
    glBindBuffer(GL_ARRAY_BUFFER, vertices);
    gl::Attribute(0, 3, GL_FLOAT, stride, offsetof(PackedVertex, position));
    gl::Attribute(1, 3, GL_FLOAT, stride, offsetof(PackedVertex, normal));
    gl::Attribute(2, 3, GL_FLOAT, stride, offsetof(PackedVertex, uvAndFoot));
    gl::Attribute(3, 4, GL_UNSIGNED_BYTE, stride, offsetof(PackedVertex, colour));
    gl::Attribute(4, 4, GL_UNSIGNED_BYTE, stride, offsetof(PackedVertex, glowsAndSlot));
    gl::Attribute(5, 4, GL_UNSIGNED_BYTE, stride, offsetof(PackedVertex, bonesAndWeight));
}

const MeshStore::Copy& MeshStore::Bind(const MeshPtr& mesh) {
    // The slots of one model come one after another.
    Copy& copy = mesh.get() == lastMesh_ ? *lastCopy_ : copies_[mesh.get()];
    lastMesh_ = mesh.get();
    lastCopy_ = &copy;
    glBindVertexArray(copy.layout);
    if (!copy.original.expired()) return copy;

    copy.original = mesh;
    copy.blendsBones = false;
    std::vector<PackedVertex> packed;
    packed.reserve(mesh->vertices.size());
    for (const Mesh::Vertex& vertex : mesh->vertices) {
        const auto [bones, weight] = mesh->skin.empty() ? Mesh::BoneWeights{} : mesh->skin[packed.size()];
        copy.blendsBones |= weight < 1;
        packed.push_back({vertex.position,
                          vertex.normal,
                          {vertex.uv.x, vertex.uv.y, vertex.foot},
                          BytesOf(vertex.colour),
                          {ByteOf(vertex.glow), ByteOf(vertex.nightGlow)},
                          {bones[0], bones[1], ByteOf(weight)}});
    }
    for (std::size_t slot = 1; slot < mesh->slots.size(); ++slot) {
        const auto [first, count] = mesh->slots[slot];
        for (const std::uint32_t index : std::span(mesh->indices).subspan(first, count))
            packed[index].glowsAndSlot[2] = std::uint8_t(slot);
    }
    gl::Fill(GL_ARRAY_BUFFER, copy.vertices, packed, GL_STATIC_DRAW);
    std::vector<std::uint32_t> indices = mesh->indices;
    copy.coarseSlots = AppendCoarse(*mesh, packed, indices);
    gl::Fill(GL_ELEMENT_ARRAY_BUFFER, copy.indices, indices, GL_STATIC_DRAW);
    return copy;
}

void MeshStore::LoadQuads(std::span<const DrawQueue::Corner> corners) {
    constexpr std::array<Vector3, 4> uvs{{{0, 0}, {0, 1}, {1, 1}, {1, 0}}};
    std::vector<PackedVertex> packed;
    std::vector<std::uint32_t> indices;
    for (const auto& [position, colour] : corners) {
        const auto i = std::uint32_t(packed.size());
        if (i % 4 == 0) indices.insert(indices.end(), {i, i + 1, i + 2, i, i + 2, i + 3});
        packed.push_back({position, Vector3::up, uvs[i % 4], BytesOf(colour)});
    }
    BindQuads();
    gl::Fill(GL_ARRAY_BUFFER, quads_.vertices, packed, GL_STREAM_DRAW);
    gl::Fill(GL_ELEMENT_ARRAY_BUFFER, quads_.indices, indices, GL_STREAM_DRAW);
}

void MeshStore::DropUnused() {
    lastMesh_ = nullptr;
    std::erase_if(copies_, [](const auto& entry) { return entry.second.original.expired(); });
}

}  // namespace qs
