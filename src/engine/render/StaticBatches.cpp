/*
 * Sorts the enabled renderers into chunks of mergeable scenery and a loose list of the rest.
 * Update rebuilds both lists each frame but keeps the merged meshes, and calls Merge only for
 * chunks whose fingerprint has changed. Collect then reads these lists for each view, queueing a
 * chunk as one model and letting loose renderers draw themselves. It relies on Update having run,
 * since the loose list holds plain pointers and bounds from that frame.
 */
#include "engine/render/StaticBatches.h"

#include <bit>

namespace qs {
namespace {

constexpr float chunkSize = 16;

/// A share of the picture's height below which a thing is not worth a draw.
constexpr float leastHeight = 0.004F;

// Mixes values one after another, so the same values in another order give another result.
struct Hash {
    template <class... Values>
    Hash& Add(Values... values) {
        (Mix(values), ...);
        return *this;
    }
    void Mix(std::uint64_t part) { value = std::rotl((value ^ part) * 0x9E3779B97F4A7C15U, 29); }
    void Mix(const void* address) { Mix(std::uint64_t(reinterpret_cast<std::uintptr_t>(address))); }
    void Mix(Vector2 pair) { Mix(std::bit_cast<std::uint64_t>(pair)); }

    std::uint64_t value = 1;
};

// Needs a renderer with a mesh. Addresses alone would miss a material edited in place, or a new
// mesh of another length at a freed one's address, so colours, glows and the index count are mixed
// in too.
std::uint64_t FingerprintOf(const MeshRenderer& renderer) {
    const SceneObject& object = renderer.object();
    const Vector3 at = object.Position();
    Hash hash;
    hash.Add(&renderer, renderer.mesh.get(), std::uint64_t{renderer.mesh->indices.size()},
             std::uint64_t{object.PlacementVersion()}, Vector2{at.x, at.z});
    for (const MaterialPtr& material : renderer.materials) {
        hash.Add(material.get());
        if (!material) continue;
        const Colour colour = material->colour;
        hash.Add(Vector2{colour.r, colour.g}, Vector2{colour.b, material->GetFloat("_fill")},
                 Vector2{material->EffectiveGlow(), material->nightGlow});
    }
    return hash.value;
}

// Bakes placement and material into the vertices, so that one draw with no materials of its own
// can show many different objects.
MeshPtr Merge(const std::vector<const MeshRenderer*>& renderers) {
    Mesh merged;
    for (const MeshRenderer* renderer : renderers) {
        const Mesh& mesh = *renderer->mesh;
        const Matrix4& toWorld = renderer->object().WorldMatrix();
        const NormalMatrix normals(toWorld);
        const auto first = std::uint32_t(merged.vertices.size());
        // Vertices that no drawn slot uses stay at the centre of their renderer's bounds. Left at
        // the origin, they would stretch the box that FitBounds makes.
        merged.vertices.resize(first + mesh.vertices.size(), {.position = renderer->WorldBounds().Centre()});
        for (std::size_t slot = 0; slot < mesh.SlotCount(); ++slot) {
            const Material* material = MaterialOfSlot(renderer->materials, slot);
            // A slot without a material is not drawn, so its indices are left out.
            if (!material) continue;
            const auto [firstIndex, count] = mesh.SlotAt(slot);
            for (const std::uint32_t index : std::span(mesh.indices).subspan(firstIndex, count)) {
                const Mesh::Vertex& vertex = mesh.vertices[index];
                // Vertices shared by several triangles are simply written again; if two slots
                // share one, the later slot's colour stays.
                merged.vertices[first + index] = {
                    .position = toWorld.TransformPoint(vertex.position),
                    .normal = normals.Transform(vertex.normal),
                    .colour = vertex.colour * material->colour,
                    .glow = std::max(vertex.glow, material->EffectiveGlow()),
                    .nightGlow = std::max(vertex.nightGlow, material->nightGlow)};
            }
            // `first` shifts the indices past the vertices already merged. A mirroring scale
            // reverses the winding of triangles, hence the flag.
            mesh.AppendSlot(slot, first, normals.mirrors, merged.indices);
        }
    }
    merged.FitBounds();
    return std::make_shared<const Mesh>(std::move(merged));
}

}  // namespace

void StaticBatches::Update() {
    loose_.clear();
    casterFingerprint_ = 0;
    // Chunks are emptied, not erased, so that mesh and mergedFingerprint live on for the
    // comparison below.
    for (auto& [key, chunk] : chunks_) {
        chunk.members.clear();
        chunk.fingerprint = 0;
    }

    const auto plain = [](const MaterialPtr& material) { return !material || material->IsPlain(); };
    for (Renderer* renderer : Renderer::AllEnabled()) {
        const MeshRenderer* scenery = renderer->AsStatic();
        const std::uint64_t fingerprint = scenery ? FingerprintOf(*scenery) : 0;
        // Fingerprints are summed because a sum does not depend on order, and the list of enabled
        // renderers is reshuffled whenever one is disabled. Renderers that are not static add 0.
        if (renderer->castShadows) casterFingerprint_ += fingerprint;
        // One material that is not plain keeps the whole renderer loose, as vertices cannot carry
        // what it needs.
        if (!scenery || !std::ranges::all_of(scenery->materials, plain)) {
            loose_.push_back({renderer, renderer->WorldBounds()});
            continue;
        }
        const SceneObject& object = scenery->object();
        // The centre alone decides the chunk, even for a mesh that reaches into its neighbours.
        const Vector3 cell = object.TransformPoint(scenery->mesh->bounds.Centre()) / chunkSize;
        // Heights are rounded rather than floored, so scenery a little above and below 0 stays
        // together: a centre at (20, -3, -5) falls in cell (1, 0, -1). Layer and shadow casting
        // are part of the key because Collect accepts or rejects a chunk as a whole.
        const Hash key = Hash().Add(Vector2{std::floor(cell.x), std::floor(cell.z)},
                                    Vector2{std::floor(cell.y + 0.5F), float(object.Layer())},
                                    std::uint64_t{scenery->castShadows});
        Chunk& chunk = chunks_[key.value];
        chunk.layer = object.Layer();
        chunk.castShadows = scenery->castShadows;
        chunk.members.push_back(scenery);
        chunk.fingerprint += fingerprint;
    }
    // Must come before the merging, or a chunk that has lost its last member would be merged into
    // an empty mesh.
    std::erase_if(chunks_, [](const auto& entry) { return entry.second.members.empty(); });
    for (auto& [key, chunk] : chunks_) {
        // Stores the new fingerprint and compares the old one in a single step. A new chunk starts
        // from 0 and so gets its first mesh here.
        if (std::exchange(chunk.mergedFingerprint, chunk.fingerprint) != chunk.fingerprint)
            chunk.mesh = Merge(chunk.members);
    }
}

void StaticBatches::Collect(DrawQueue& queue, Filter filter) {
    // Static because the queue keeps its address. It is empty, as the colours are in the vertices;
    // the matrix is left at its default since they are already in world space.
    static const Materials ownColours;
    const View& view = queue.view;
    queue.models.reserve(chunks_.size() + loose_.size());
    for (const auto& [key, chunk] : chunks_) {
        const bool wanted = MaskHas(view.mask, chunk.layer) && (filter == Filter::All || chunk.castShadows);
        if (wanted && view.Sees(chunk.mesh->bounds))
            queue.models.push_back({&chunk.mesh, &ownColours, {}, chunk.mesh->bounds});
    }
    for (const auto& [renderer, bounds] : loose_) {
        if (!view.Sees(bounds) || !MaskHas(view.mask, renderer->object().Layer())) continue;
        if (filter != Filter::All && !renderer->castShadows) continue;
        const bool isStatic = renderer->AsStatic() != nullptr;
        // StaticCasters lets only static renderers through; being left out by a LodGroup counts
        // only for the others.
        if (!isStatic && (filter == Filter::StaticCasters || renderer->IsLeftOut())) continue;
        // Measured by the diagonal of the bounds: on a picture 1080 pixels high, anything under
        // about 4.3 pixels is skipped. Merged chunks are not tested.
        if (view.ScreenHeight(bounds.Centre(), bounds.Size().Length()) >= leastHeight) renderer->Draw(queue);
    }
}

}  // namespace qs
