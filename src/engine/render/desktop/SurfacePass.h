#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/desktop/FlatPass.h"
#include "engine/render/desktop/Lighting.h"
#include "engine/render/desktop/MeshStore.h"
#include "engine/render/desktop/TextureStore.h"

namespace qs {

/// Draws a queue into the bound framebuffer.
class SurfacePass {
public:
    SurfacePass(MeshStore& meshes, TextureStore& textures, FlatPass& flat)
        : meshes_(meshes), textures_(textures), flat_(flat) {}

    /// Only the depth of what is opaque, for a shadow map.
    void DrawDepth(const DrawQueue& queue);

    /// Nearest first. The queue and the lighting must last until DrawSeeThrough has returned.
    void DrawOpaque(const DrawQueue& queue, const Lighting& lighting);

    /// Farthest first, with the flat lists among them.
    void DrawSeeThrough(std::span<const FlatLayers::InWorld> flats);

private:
    /// A run of a model's triangles, a run of quads, or a flat list.
    struct Item {
        int order = 0;
        float distance = 0;
        const Material* material = nullptr;  ///< None for a model that is painted from a palette.
        const DrawQueue::Model* model = nullptr;
        Mesh::Slot indices;
        const FlatLayers::InWorld* flat = nullptr;
        std::size_t run = 0;  ///< Opaque items of one run differ only in placement and colours.
    };

    struct Variant {
        std::unique_ptr<gl::Program> program;
        unsigned pass = 0;  ///< In which it last got the view's uniforms.
    };

    void Begin(const DrawQueue& queue, const Lighting* lighting);
    /// Empty when it is to be drawn in full.
    std::span<const Mesh::Slot> CoarseSlotsOf(const DrawQueue::Model& model);
    void Draw(const Item& item);
    /// Gives each opaque item its run, and puts the members of each run together.
    void FormRuns();
    void DrawRun(std::span<const Item> run);
    bool HasNearLamps(const Bounds& bounds);
    /// How many vectors of `instances` an instance of the item takes.
    static std::size_t InstanceSize(const Item& item);
    unsigned FeaturesOf(const Item& item, const Material& material);
    gl::Program& Use(unsigned features);
    void SetView(gl::Program& program) const;
    void SetPlacement(gl::Program& program, const DrawQueue::Model& model) const;
    void SetMaterial(gl::Program& program, const Material& material);

    MeshStore& meshes_;
    TextureStore& textures_;
    FlatPass& flat_;
    std::unordered_map<unsigned, Variant> variants_;

    unsigned pass_ = 0;
    const DrawQueue* queue_ = nullptr;
    const Lighting* lighting_ = nullptr;  ///< None while only depth is drawn.
    std::vector<Item> opaque_;
    std::vector<Item> seeThrough_;
    std::vector<Lighting::Lamp> nearLamps_;
    std::vector<std::array<float, 4>> instances_;
    /// What makes one draw: the same triangles, the same program, and the same side facing out.
    using RunKey = std::tuple<const Mesh*, std::uint32_t, std::uint32_t, bool, bool, bool, bool, Shading>;
    std::vector<std::pair<RunKey, std::size_t>> sharers_;  ///< With the place of each opaque item.
};

}  // namespace qs
