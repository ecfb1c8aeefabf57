/*
 * Turns a DrawQueue into draw calls. DrawDepth and DrawOpaque share Begin, where a null lighting
 * means depth only; it splits models into opaque_ and seeThrough_ and draws the former.
 * DrawSeeThrough then adds quads and flat layers to what Begin left, so it must follow DrawOpaque
 * with no DrawDepth between, while the queue and lighting still live. Each draw derives feature
 * bits, which select a shader variant compiled on first need. FeaturesOf also binds the geometry
 * and fills nearLamps_, so it has to run just before the draw that uses them.
 */
#include "engine/render/desktop/SurfacePass.h"

#include "engine/core/Time.h"
#include "engine/render/Gpu.h"
#include "engine/render/Quality.h"
#include "engine/render/desktop/SurfaceShader.h"

namespace qs {
namespace {

using namespace SurfaceShader;

/// A software rasteriser's threads fill pixels only once flushed, while this thread goes on with vertices.
constexpr std::size_t trianglesPerFlush = 40'000;

/// Whether all its slots differ in nothing but colour, so that one draw can paint them.
bool SuitsPalette(const DrawQueue::Model& model) {
    const std::size_t slots = (*model.mesh)->SlotCount();
    // A palette carries colours alone, so a glow or a missing material rules it out, as do more
    // slots than the shader's array holds.
    return slots > 1 && slots <= paletteSize &&
           std::ranges::all_of(*model.materials, [](const auto& material) {
               return material && material->IsPlain() && material->EffectiveGlow() + material->nightGlow == 0;
           });
}

}  // namespace

void SurfacePass::Begin(const DrawQueue& queue, const Lighting* lighting) {
    // A new number makes Use send the view's uniforms again, once to each variant used in this
    // pass.
    ++pass_;
    queue_ = &queue;
    lighting_ = lighting;
    opaque_.clear();
    seeThrough_.clear();

    const Vector3 eye = queue.view.pose.position;
    for (const DrawQueue::Model& model : queue.models) {
        const Mesh& mesh = **model.mesh;
        // By its far side, so that the ground comes after all that stands on it.
        const float middle = Distance(eye, model.bounds.Centre());
        // Half the box's diagonal is added: a crate 10 m away with a diagonal of 2 m counts as 11,
        // while ground centred underfoot with a diagonal of 200 m counts as about 100.
        const float far = middle + model.bounds.Size().Length() / 2;
        const auto coarse = CoarseSlotsOf(model);
        const auto indicesOf = [&](std::size_t slot) {
            return coarse.empty() ? mesh.SlotAt(slot) : coarse[slot];
        };
        if (SuitsPalette(model)) {
            const std::uint32_t first = indicesOf(0).firstIndex;
            const Mesh::Slot last = indicesOf(mesh.SlotCount() - 1);
            // A null material marks a palette item. One range spans all slots, which relies on
            // their lying one after another: slots {0, 30} and {30, 12} give {0, 42}.
            opaque_.push_back({0, far, nullptr, &model, {first, last.firstIndex + last.indexCount - first}});
            continue;
        }
        for (std::size_t slot = 0; slot < mesh.SlotCount(); ++slot) {
            const Material* material = MaterialOfSlot(*model.materials, slot);
            if (!material || mesh.SlotAt(slot).indexCount == 0) continue;
            if (material->blend == Blend::Opaque) {
                opaque_.push_back({0, far, material, &model, indicesOf(slot)});
            } else {
                // See-through slots keep full detail and sort by their centre. A depth pass
                // collects them too but draws only opaque_, so they cast no shadow.
                seeThrough_.push_back({material->order, middle, material, &model, mesh.SlotAt(slot)});
            }
        }
    }
    // Nearest first lets the depth test reject hidden pixels before they are shaded.
    std::ranges::sort(opaque_, {}, &Item::distance);
    if (lighting_) FormRuns();

    glEnable(GL_DEPTH_TEST);
    // Equality has to pass, since the sky is drawn at exactly the depth that an empty buffer
    // holds.
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_BLEND);
    const bool software = Device<Gpu>()->IsSoftware();
    std::size_t unsent = 0;
    for (auto start = opaque_.begin(); start != opaque_.end();) {
        const auto end =
            std::find_if(start + 1, opaque_.end(), [&](const Item& item) { return item.run != start->run; });
        const std::span run(start, end);
        run.size() == 1 ? Draw(*start) : DrawRun(run);
        // An instanced run counts its triangles once for each member: 3,000 indices drawn 50 times
        // make 50,000, enough for a flush.
        unsent += start->indices.indexCount / 3 * run.size();
        start = end;
        if (!software || unsent < trianglesPerFlush) continue;
        glFlush();
        unsent = 0;
    }
}

void SurfacePass::FormRuns() {
    sharers_.clear();
    for (std::size_t index = 0; index < opaque_.size(); ++index) {
        Item& item = opaque_[index];
        // Items are already sorted by distance, so an index doubles as a rank, and an item that
        // shares with no other stays a run of one.
        item.run = index;
        const DrawQueue::Model* model = item.model;
        // A model painted from a palette has no material of its own here, and shades as lit.
        if (!model || !model->bones.empty() || (item.material && !item.material->IsPlain())) continue;
        const Matrix4& toWorld = model->toWorld;
        // A negative determinant flips the winding. One draw has a single front face, so mirrored
        // models need a run of their own.
        const bool mirrors = Dot(Cross(toWorld.Column(0), toWorld.Column(1)), toWorld.Column(2)) < 0;
        // The key holds the index range and whatever FeaturesOf would decide by for such items,
        // because DrawRun asks it about the first member only. A feature that comes to depend on
        // something else must be added here.
        sharers_.push_back({{model->mesh->get(), item.indices.firstIndex, item.indices.indexCount, mirrors,
                             model->bounds.min.y < lighting_->fog.topHeight, HasNearLamps(model->bounds),
                             item.material == nullptr, item.material ? item.material->shading : Shading::Lit},
                            index});
    }
    // Those with the same key, nearest first, join the run of the nearest until it is full.
    std::ranges::sort(sharers_);
    for (auto group = sharers_.begin(); group != sharers_.end();) {
        const auto end =
            std::find_if(group, sharers_.end(), [&](const auto& each) { return each.first != group->first; });
        const std::size_t most = instanceVectors / InstanceSize(opaque_[group->second]);
        // If 51 members fit, the member at place 60 gets 60 / 51 * 51 = 51 and joins the run that
        // starts at place 51.
        for (auto member = group; member != end; ++member)
            opaque_[member->second].run = group[(member - group) / long(most) * long(most)].second;
        group = end;
    }
    // Members become neighbours, as Begin expects, and runs stay ordered by their nearest member.
    std::ranges::sort(opaque_, {}, [](const Item& item) { return std::pair(item.run, item.distance); });
}

void SurfacePass::DrawRun(std::span<const Item> run) {
    const Item& first = run.front();
    const Material& material = first.material ? *first.material : Material::Default();
    // Placed is dropped because each instance brings its own matrix.
    const unsigned features = (FeaturesOf(first, material) & ~Placed) | Instanced;
    gl::Program& program = Use(features);
    program.Set("instanceSize", int(InstanceSize(first)));
    gl::Switch(GL_CULL_FACE, true);
    glFrontFace(NormalMatrix(first.model->toWorld).mirrors ? GL_CCW : GL_CW);
    if (features & Lamps) {
        // Those near any member; a lamp's light fades to nothing at its range, so the others see no change.
        Bounds all = first.model->bounds;
        for (const Item& item : run) all.Include(item.model->bounds.min), all.Include(item.model->bounds.max);
        HasNearLamps(all);
        program.Set("lampCount", int(nearLamps_.size()));
        // Each lamp is read as two vectors of four floats from its position onwards, so the layout
        // of Lamp must match the shader.
        glUniform4fv(program.Location("lamps"), GLsizei(nearLamps_.size() * 2), &nearLamps_[0].position.x);
    }

    instances_.clear();
    for (const Item& item : run) {
        const std::array<float, 16>& m = item.model->toWorld.m;
        // The matrix is stored by columns, so a row gathers every fourth float, with the
        // translation last. The fourth row is left out. What follows must add up to InstanceSize:
        // a palette of 4 slots makes 7 vectors, a single material 5.
        for (int row = 0; row < 3; ++row) instances_.push_back({m[row], m[4 + row], m[8 + row], m[12 + row]});
        if (!item.material) {
            for (std::size_t slot = 0; slot < (*item.model->mesh)->SlotCount(); ++slot) {
                const Colour colour = MaterialOfSlot(*item.model->materials, slot)->colour;
                instances_.push_back({colour.r, colour.g, colour.b, colour.a});
            }
            continue;
        }
        const Colour tint = item.material->colour;
        instances_.push_back({tint.r, tint.g, tint.b, tint.a});
        instances_.push_back({item.material->EffectiveGlow(), item.material->nightGlow, 0, 0});
    }
    glUniform4fv(program.Location("instances"), GLsizei(instances_.size()), instances_[0].data());
    // The offset is in bytes: index 300 starts at byte 1200.
    glDrawElementsInstanced(GL_TRIANGLES, GLsizei(first.indices.indexCount), GL_UNSIGNED_INT,
                            reinterpret_cast<const void*>(first.indices.firstIndex * sizeof(GLuint)),
                            GLsizei(run.size()));
}

// Both the limit on a run in FormRuns and the shader's stride come from here. Members of a run
// share a mesh, so the first speaks for all.
std::size_t SurfacePass::InstanceSize(const Item& item) {
    return 3 + (item.material ? 2 : (*item.model->mesh)->SlotCount());
}

// Replaces nearLamps_ as well as answering, so a later call discards the former lamps. With a
// range of 10 m, a lamp 8 m from the box gives 0.8 and counts; at 10 m it gives 1 and does not.
bool SurfacePass::HasNearLamps(const Bounds& bounds) {
    nearLamps_.clear();
    for (const Lighting::Lamp& lamp : lighting_->lamps) {
        if (Distance(bounds.ClosestPoint(lamp.position), lamp.position) * lamp.inverseRange < 1)
            nearLamps_.push_back(lamp);
    }
    return !nearLamps_.empty();
}

std::span<const Mesh::Slot> SurfacePass::CoarseSlotsOf(const DrawQueue::Model& model) {
    constexpr float unnoticed = 1.0F / 480;  // Of the picture's height: a pixel or two.
    // The length of the second column stands for the model's scale: at twice the size, the
    // straying doubles to 0.044 m.
    const float error = MeshStore::coarseError * model.toWorld.Column(1).Length();
    if (Quality::Level() < Quality::lowest || !lighting_) return {};
    // From its nearest point, since a square of scenery may reach from far away to the camera.
    const float seen =
        queue_->view.ScreenHeight(model.bounds.ClosestPoint(queue_->view.pose.position), error);
    if (seen > unnoticed) return {};
    const bool textured =
        std::ranges::any_of(*model.materials, [](const auto& each) { return each && !each->IsPlain(); });
    if (textured) return {};
    // Bind uploads a new mesh, so its levels exist by now. If seen is 0.0006, twice that is within
    // 1 / 480, about 0.0021, but four times is not, so levels[1] is chosen. The span returned
    // points into the store's copy.
    const auto& levels = meshes_.Bind(*model.mesh).coarseSlots;
    if (levels.empty()) return {};
    // The coarsest whose straying stays as small on the screen.
    std::size_t level = 0;
    while (level + 1 < levels.size() && seen * float(2 << level) <= unnoticed) ++level;
    return levels[level];
}

void SurfacePass::DrawDepth(const DrawQueue& queue) { Begin(queue, nullptr); }

void SurfacePass::DrawOpaque(const DrawQueue& queue, const Lighting& lighting) { Begin(queue, &lighting); }

void SurfacePass::DrawSeeThrough(std::span<const FlatLayers::InWorld> flats) {
    const View& view = queue_->view;
    meshes_.LoadQuads(queue_->corners);
    for (const auto& [material, centre, firstCorner, count] : queue_->quads) {
        // Four corners make six indices: two quads from corner 20 give {30, 12}.
        const Mesh::Slot indices{std::uint32_t(firstCorner / 4 * 6), std::uint32_t(count * 6)};
        // What has an order of its own needs no sorting, and so stays in one run: every blob shadow.
        const float distance = material->order != 0 ? 0 : Distance(view.pose.position, centre);
        seeThrough_.push_back({material->order, distance, material, nullptr, indices});
    }
    for (const FlatLayers::InWorld& flat : flats) {
        const auto [low, high] = flat.bounds;
        const Bounds bounds = Transformed({{low.x, low.y, 0}, {high.x, high.y, 0}}, flat.toWorld);
        if (MaskHas(view.mask, flat.layer) && view.Sees(bounds))
            seeThrough_.push_back({.distance = Distance(view.pose.position, bounds.Centre()), .flat = &flat});
    }
    // Farthest first within each order, so that nearer things blend over those behind. Ending on
    // the first index places neighbouring quads side by side, ready to be merged.
    std::ranges::sort(seeThrough_, {}, [](const Item& item) {
        return std::tuple(item.order, -item.distance, item.flat, item.model, item.indices.firstIndex);
    });

    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // See-through things are tested against depth but do not write it, so they cannot cut holes in
    // one another.
    glDepthMask(GL_FALSE);
    glEnable(GL_POLYGON_OFFSET_FILL);  // What lies on a surface wins over it.
    glPolygonOffset(-1, -2);
    for (auto item = seeThrough_.begin(); item != seeThrough_.end();) {
        Item run = *item++;
        const auto continues = [&](const Item& next) {
            // Quads of one material merge while their indices follow on: {30, 12} and {42, 6}
            // become {30, 18}. A flat layer cannot join, as its material is null.
            return !run.model && !next.model && next.material == run.material &&
                   next.indices.firstIndex == run.indices.firstIndex + run.indices.indexCount;
        };
        if (run.flat) {
            flat_.DrawInWorld(*run.flat->list, view.toClip * run.flat->toWorld);
            continue;
        }
        while (item != seeThrough_.end() && continues(*item))
            run.indices.indexCount += item++->indices.indexCount;
        Draw(run);
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
    // Clearing depth and drawing the next opaque pass both need writes enabled.
    glDepthMask(GL_TRUE);
}

unsigned SurfacePass::FeaturesOf(const Item& item, const Material& material) {
    unsigned features = material.Has("_fill") ? Lowered : 0U;
    if (!item.model) {
        meshes_.BindQuads();
    } else if (const auto& copy = meshes_.Bind(*item.model->mesh); !item.model->bones.empty()) {
        features |= copy.blendsBones ? TwoBones : OneBone;
    } else if (item.model->toWorld.m != Matrix4().m) {
        features |= Placed;
    }
    if (!lighting_) return features | DepthOnly;

    if (!item.material) features |= Palette;
    if (material.texture) features |= Textured;
    if (material.blend != Blend::Opaque) features |= SeeThrough;
    if (material.shading == Shading::Ring) features |= Ring;
    if (material.shading == Shading::Swirl) features |= Swirl;
    // A quad has no model and so no bounds to test against the fog's top; it is given height fog
    // regardless.
    if (!item.model) return features | HeightFog;

    const Bounds& bounds = item.model->bounds;
    if (bounds.min.y < lighting_->fog.topHeight) features |= HeightFog;
    if (material.shading != Shading::Lit) return features;

    if (lighting_->shadows) features |= lighting_->shadows->soft ? Shadowed | SoftShadows : Shadowed;
    // Only lit shading gets this far. For the rest nearLamps_ may be stale, but without the Lamps
    // bit nothing reads it.
    return HasNearLamps(bounds) ? features | Lamps : features;
}

void SurfacePass::Draw(const Item& item) {
    const Material& material = item.material ? *item.material : Material::Default();
    const unsigned features = FeaturesOf(item, material);
    gl::Program& program = Use(features);
    // Quads have no back to hide, so culling is for models with single-sided materials.
    gl::Switch(GL_CULL_FACE, item.model && !material.doubleSided);
    if (item.model) SetPlacement(program, *item.model);
    if (features & Lowered) program.Set("fill", material.GetFloat("_fill"));
    if (lighting_) SetMaterial(program, material);

    if (features & Palette) {
        std::array<Colour, paletteSize> palette;
        for (std::size_t slot = 0; slot < palette.size(); ++slot)
            palette[slot] = MaterialOfSlot(*item.model->materials, slot)->colour;
        glUniform4fv(program.Location("palette"), palette.size(), &palette[0].r);
    }
    if (features & Lamps) {
        program.Set("lampCount", int(nearLamps_.size()));
        glUniform4fv(program.Location("lamps"), GLsizei(nearLamps_.size() * 2), &nearLamps_[0].position.x);
    }
    gl::DrawTriangles(item.indices.firstIndex, item.indices.indexCount);
}

gl::Program& SurfacePass::Use(unsigned features) {
    Variant& variant = variants_[features];
    if (!variant.program) variant.program = Compile(features);
    variant.program->Use();
    // Programs keep their uniforms between uses, so the view is sent only when the variant last
    // saw another pass.
    if (std::exchange(variant.pass, pass_) != pass_) SetView(*variant.program);
    return *variant.program;
}

void SurfacePass::SetView(gl::Program& program) const {
    program.Set("toClip", queue_->view.toClip);
    if (!lighting_) return;

    const Atmosphere& air = lighting_->atmosphere;
    program.Set("eye", queue_->view.pose.position);
    // Wrapping at a full circle keeps the float precise, and waves of whole-number frequency pass
    // the wrap without a jump.
    program.Set("time", float(std::fmod(Time::Now(), 2 * pi)));
    program.Set("towardsSun", air.towardsSun);
    program.Set("sun", air.sun);
    program.Set("ambientSky", air.ambientSky);
    program.Set("ambientGround", air.ambientGround);
    program.Set("night", air.night);

    const Fog& fog = lighting_->fog;
    program.Set("fogColour", air.horizon);
    program.Set("fogFalloff", std::max(fog.distanceFalloff, 0.01F));
    // A scale and an offset for distance: fog from 20 to 120 m gives {0.01, -0.2}, so 70 m yields
    // 0.5. The lower limit keeps the divisor above zero. Height fog works alike, growing downwards
    // from its top.
    program.Set("distanceFog",
                Vector2{1, -fog.startDistance} / std::max(fog.endDistance - fog.startDistance, 1.0F));
    program.Set("heightFog", Vector2{-1, fog.topHeight} / std::max(fog.depth, 0.01F));

    // This is the texture unit to which ShadowMap::Update binds the map.
    program.Set("shadowMap", 1);
    if (const auto& shadows = lighting_->shadows) {
        program.Set("toShadow", shadows->toMap);
        program.Set("shadowTexel", shadows->texelMetres * (shadows->soft ? 1.5F : 1));
        program.Set("shadowStep", 1 / float(shadows->mapSize));
    }
}

void SurfacePass::SetPlacement(gl::Program& program, const DrawQueue::Model& model) const {
    const NormalMatrix normals(model.toWorld);
    // Set either way, because the front face persists from the previous draw.
    glFrontFace(normals.mirrors ? GL_CCW : GL_CW);
    if (model.bones.empty()) {
        program.Set("toWorld", model.toWorld);
        glUniformMatrix3fv(program.Location("normalToWorld"), 1, GL_FALSE, &normals.columns[0].x);
    } else {
        // Each bone takes three vectors, so 4 bones send 12.
        glUniform4fv(program.Location("bones"), GLsizei(model.bones.size() * 3), model.bones[0].data());
    }
}

void SurfacePass::SetMaterial(gl::Program& program, const Material& material) {
    program.Set("tint", material.colour);
    program.Set("glows", Vector2{material.EffectiveGlow(), material.nightGlow});
    // The blend function is the same for all materials, so this number is what tells Alpha from
    // the other blends.
    if (material.blend != Blend::Opaque) program.Set("covers", material.blend == Blend::Alpha ? 1.0F : 0.0F);
    if (material.texture) {
        textures_.Bind(material.texture);
        program.Set("premultiplied", material.texture->IsRenderTarget() ? 1.0F : 0.0F);
    }
    if (material.shading == Shading::Swirl) program.Set("patternColour", material.GetColour("_SwirlColour1"));
    if (material.shading == Shading::Ring) {
        program.Set("patternColour", material.GetColour("MainColour"));
        program.Set("ring", Vector3{material.GetFloat("Poly_A1"), material.GetFloat("Poly_A2"),
                                    material.GetFloat("Arrow")});
    }
}

}  // namespace qs
