/*
 * Keeps a copy of each mesh on the graphics card, packed into one vertex format, with coarser
 * index lists behind the original indices. Bind uploads a mesh when it is first met and afterwards
 * just binds it. Copies hold their mesh weakly, so DropUnused can remove those whose mesh has
 * gone. Quads have buffers of their own, which LoadQuads refills.
 */
#include "engine/render/desktop/MeshStore.h"

#include <meshoptimizer.h>

namespace qs {
namespace {

using Bytes = std::array<std::uint8_t, 4>;

// The order of fields matters: Copy describes them to GL by offset, and AppendCoarse compares the
// last three as one run of twelve bytes. Bytes without a value stay zero, so they do not tell
// vertices apart.
struct PackedVertex {
    Vector3 position;
    Vector3 normal;
    Vector3 uvAndFoot;
    Bytes colour{};
    Bytes glowsAndSlot{};
    Bytes bonesAndWeight{};
};

// Out-of-range shares are clamped, and 0.5 becomes 128.
std::uint8_t ByteOf(float share) { return std::uint8_t(std::lround(Clamp01(share) * 255)); }

Bytes BytesOf(Colour colour) {
    return {ByteOf(colour.r), ByteOf(colour.g), ByteOf(colour.b), ByteOf(colour.a)};
}

/// Adds coarse forms of each slot to `indices`, level by level, and tells where they lie.
std::vector<std::vector<Mesh::Slot>> AppendCoarse(const Mesh& mesh, const std::vector<PackedVertex>& packed,
                                                  std::vector<std::uint32_t>& indices) {
    constexpr std::size_t stride = sizeof(PackedVertex);
    constexpr float largestSize = 4;
    const float size = mesh.bounds.Size().Length();
    // An empty mesh must leave here, as packed[0] is read below. The size is the box's diagonal.
    if (packed.empty() || size > largestSize || size < MeshStore::coarseError) return {};

    // Vertices that differ only in their normals count as one, or no hard edge could be removed.
    const float* positions = &packed[0].position.x;
    // Position and the twelve bytes from colour on are compared. Slots are among those bytes, so
    // vertices of different slots are not welded.
    const meshopt_Stream sameness[] = {{positions, sizeof(Vector3), stride},
                                       {&packed[0].colour, 3 * sizeof(Bytes), stride}};
    std::vector<std::uint32_t> welded(indices.size());
    meshopt_generateShadowIndexBufferMulti(welded.data(), indices.data(), indices.size(), packed.size(),
                                           sameness, std::size(sameness));

    // The simplifier takes any two vertices at one place for a seam, so it is shown only those that the
    // welded triangles use.
    constexpr std::uint32_t unused = ~0U;
    // Numbers the used vertices anew, in the order met: welded 7, 9, 7 gives corners 0, 1, 0 and
    // two places.
    std::vector<std::uint32_t> localOf(packed.size(), unused);
    std::vector<Vector3> places;
    std::vector<std::uint32_t> corners(welded.size());
    for (std::size_t corner = 0; corner < welded.size(); ++corner) {
        std::uint32_t& local = localOf[welded[corner]];
        if (local == unused) {
            local = std::uint32_t(places.size());
            places.push_back(packed[welded[corner]].position);
        }
        corners[corner] = local;
    }
    // Each place's twins, which differ in their normals. A coarse triangle takes at each corner the twin that
    // faces most its way, so that flat faces stay flat.
    std::vector<std::pair<std::uint32_t, std::uint32_t>> twins;
    for (std::size_t corner = 0; corner < corners.size(); ++corner)
        twins.push_back({corners[corner], indices[corner]});
    // Sorting puts the twins of one place side by side, which both the removal of duplicates and
    // the binary search in twinFacing need.
    std::ranges::sort(twins);
    twins.erase(std::unique(twins.begin(), twins.end()), twins.end());
    const auto faceOf = [&](std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        return Cross(packed[b].position - packed[a].position, packed[c].position - packed[a].position);
    };
    float winding = 0;  // Which way round the mesh's triangles turn, as seen from outside.
    // Longer cross products weigh more, so large triangles count for more than small ones. Just
    // the sign of the sum is used.
    for (std::size_t corner = 0; corner + 2 < indices.size(); corner += 3)
        winding += Dot(faceOf(indices[corner], indices[corner + 1], indices[corner + 2]),
                       packed[indices[corner]].normal);
    const float outwards = winding < 0 ? -1.0F : 1.0F;
    const auto twinFacing = [&](std::uint32_t local, Vector3 face) {
        // Finds the first twin of this place. There is at least one, since each place came from a
        // corner.
        auto twin = std::ranges::lower_bound(twins, std::pair(local, 0U));
        std::uint32_t best = twin->second;
        // The cosine between unit vectors is at least -1, so the first twin beats -2. With a zero
        // face all score 0 and the first one, of the lowest index, stays.
        for (float closest = -2; twin != twins.end() && twin->first == local; ++twin) {
            const float facing = Dot(packed[twin->second].normal, face);
            if (facing > closest) closest = facing, best = twin->second;
        }
        return best;
    };

    // The simplifier takes its error relative to the mesh's extent; dividing by this scale turns
    // coarseError, a length, into that.
    const float scale = meshopt_simplifyScale(positions, packed.size(), stride);
    std::vector<std::vector<Mesh::Slot>> levels;
    std::vector<std::uint32_t> kept;
    std::size_t lastKept = indices.size();
    for (int level = 0; level < MeshStore::coarseLevels; ++level) {
        // The allowed error doubles with each level: coarseError, then twice, then four times.
        const float error = MeshStore::coarseError * float(1 << level) / scale;
        const std::size_t levelStart = indices.size();
        std::vector<Mesh::Slot>& slots = levels.emplace_back();
        // Slots are simplified one by one, so that each keeps a range of its own.
        for (std::size_t slot = 0; slot < mesh.SlotCount(); ++slot) {
            const auto [first, count] = mesh.SlotAt(slot);
            kept.resize(count);
            // Never below a quarter of the triangles, so that no small part wholly goes.
            const std::size_t floor = std::size_t{count} / 12 * 3;
            // The simplifier may write up to count indices, so kept is given that room first and
            // cut to the result after. It starts from the full mesh at every level, as corners
            // does not change. Dividing before multiplying keeps the floor at whole triangles: 100
            // indices give 24.
            kept.resize(meshopt_simplify(kept.data(), corners.data() + first, count, &places[0].x,
                                         places.size(), sizeof(Vector3), floor, error, 0, nullptr));
            const std::size_t start = indices.size();
            for (std::size_t corner = 0; corner + 2 < kept.size(); corner += 3) {
                const std::array local{kept[corner], kept[corner + 1], kept[corner + 2]};
                // Twins share one position, so any of them will do to find the face.
                const std::array original{twinFacing(local[0], {}), twinFacing(local[1], {}),
                                          twinFacing(local[2], {})};
                const Vector3 face = faceOf(original[0], original[1], original[2]).Normalized() * outwards;
                // Indices point at the original vertices, so coarse forms need no vertices of
                // their own. The order of corners is kept, and with it the winding.
                for (const std::uint32_t each : local) indices.push_back(twinFacing(each, face));
            }
            slots.push_back({std::uint32_t(start), std::uint32_t(indices.size() - start)});
        }
        const std::size_t levelKept = indices.size() - levelStart;
        // A level that saves nothing over the one before is taken back, and the search ends. With
        // 180, 90 and 90 indices two levels remain. The first level is kept whatever it saves.
        if (level > 0 && levelKept >= lastKept) {
            indices.resize(levelStart);
            levels.pop_back();
            break;
        }
        lastKept = levelKept;
    }
    return levels;
}

}  // namespace

// Records the format while the buffers are still empty; Bind or LoadQuads fills them later. Byte
// attributes reach the shader as 0 to 1, slot and bone numbers included, so slot 2 arrives as
// 2/255.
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

// The mesh must not be null. Changes made to a living mesh after its first Bind are not uploaded.
const MeshStore::Copy& MeshStore::Bind(const MeshPtr& mesh) {
    // The slots of one model come one after another.
    Copy& copy = mesh.get() == lastMesh_ ? *lastCopy_ : copies_[mesh.get()];
    lastMesh_ = mesh.get();
    // Kept across calls, so copies_ must be a map whose elements stay in place as it grows.
    lastCopy_ = &copy;
    glBindVertexArray(copy.layout);
    // Expired both for a new copy and for one whose mesh has died and left its address to another;
    // either way the buffers are filled anew.
    if (!copy.original.expired()) return copy;

    copy.original = mesh;
    copy.blendsBones = false;
    std::vector<PackedVertex> packed;
    packed.reserve(mesh->vertices.size());
    for (const Mesh::Vertex& vertex : mesh->vertices) {
        // The size of packed is the index of the vertex about to be added.
        const auto [bones, weight] = mesh->skin.empty() ? Mesh::BoneWeights{} : mesh->skin[packed.size()];
        // One vertex with a weight below 1 is enough to set this for the whole mesh.
        copy.blendsBones |= weight < 1;
        packed.push_back({vertex.position,
                          vertex.normal,
                          {vertex.uv.x, vertex.uv.y, vertex.foot},
                          BytesOf(vertex.colour),
                          {ByteOf(vertex.glow), ByteOf(vertex.nightGlow)},
                          {bones[0], bones[1], ByteOf(weight)}});
    }
    // Slot 0 is skipped because the byte is already 0. A vertex shared by several slots gets the
    // last one's number. This must come before AppendCoarse, which compares the byte, and a byte
    // tells at most 256 slots apart.
    for (std::size_t slot = 1; slot < mesh->slots.size(); ++slot) {
        const auto [first, count] = mesh->slots[slot];
        for (const std::uint32_t index : std::span(mesh->indices).subspan(first, count))
            packed[index].glowsAndSlot[2] = std::uint8_t(slot);
    }
    gl::Fill(GL_ARRAY_BUFFER, copy.vertices, packed, GL_STATIC_DRAW);
    // A copy, so the mesh stays as it is. The coarse indices go behind the original ones, so the
    // mesh's own slot ranges still hold.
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
        // Each four corners make two triangles along one diagonal: from i = 4 come 4, 5, 6 and 4,
        // 6, 7. The number of corners must be a multiple of four, or the last indices point past
        // the vertices.
        if (i % 4 == 0) indices.insert(indices.end(), {i, i + 1, i + 2, i, i + 2, i + 3});
        packed.push_back({position, Vector3::up, uvs[i % 4], BytesOf(colour)});
    }
    // Comes before the fills, since the index buffer is recorded in the vertex array that is
    // bound.
    BindQuads();
    gl::Fill(GL_ARRAY_BUFFER, quads_.vertices, packed, GL_STREAM_DRAW);
    gl::Fill(GL_ELEMENT_ARRAY_BUFFER, quads_.indices, indices, GL_STREAM_DRAW);
}

void MeshStore::DropUnused() {
    // The copy last bound may be among those erased, so the shortcut in Bind is forgotten first.
    // Erasing deletes GL objects and needs the context current.
    lastMesh_ = nullptr;
    std::erase_if(copies_, [](const auto& entry) { return entry.second.original.expired(); });
}

}  // namespace qs
