/*
 * Draws a camera's view or a model picture by filling a queue, choosing lighting and settings, and
 * handing all of it to the shared Draw. Draw renders opaque surfaces, then the sky, then what is
 * see-through. It goes straight to the destination if it can, and otherwise through scratch
 * targets that the finish pass copies to the destination. BeginFrame belongs once before the draws
 * of a frame, since it decides which scratch targets survive.
 */
#include "engine/render/desktop/WorldRenderer.h"

#include "engine/render/LodGroup.h"
#include "engine/render/Picture.h"
#include "engine/render/Quality.h"

namespace qs {
namespace {

constexpr int studioSamples = 4;

// Low caps the allowed count at 2 but never raises it: 4 becomes 2, and 1 stays 1. Draw later
// limits the result to what the GPU supports.
int SamplesFor(const Camera& camera) {
    const int allowed = camera.studioLighting ? studioSamples : Quality::Current().samples;
    if (camera.antiAliasing == AntiAliasing::None) return 1;
    return camera.antiAliasing == AntiAliasing::Low ? std::min(allowed, 2) : allowed;
}

/// A view without perspective that the models just fill.
View Framing(const std::vector<Model>& models, const PictureOptions& options) {
    const Quaternion rotation = Quaternion::Euler({options.pitch, options.yaw, 0});
    std::optional<Bounds> seen;
    for (const Model& model : models) {
        for (const Mesh::Vertex& vertex : model.mesh->vertices) {
            const Vector3 point = rotation.Inverse() * vertex.position;
            if (!seen) seen = Bounds{point, point};
            seen->Include(point);
        }
    }
    const Bounds bounds = seen.value_or(Bounds{});
    const Vector3 size = bounds.Size();
    // The larger side decides, with some margin: a model 2 units wide gives 1.08, so 2.16 units
    // are visible. The minimum of 0.01 keeps the view from collapsing for flat or empty models.
    const float half = std::max({size.x, size.y, 0.01F}) * 0.54F;
    const Vector3 eye = bounds.Centre() - Vector3::forward * (size.z / 2 + 1);
    return {{rotation * eye, rotation}, Matrix4::Orthographic(half, half, 0, size.z + 2)};
}

}  // namespace

WorldRenderer::WorldRenderer(TextureStore& textures, FlatPass& flat) : surfaces_(meshes_, textures, flat) {
    glGetIntegerv(GL_MAX_SAMPLES, &mostSamples_);
}

void WorldRenderer::BeginFrame() {
    // Erasing must come before the marks are cleared, or every target would go. A target survives
    // if it was used since the previous call.
    std::erase_if(scratch_, [](auto& entry) { return !entry.second.used; });
    for (auto& [key, scratch] : scratch_) scratch.used = false;
    batches_.Update();
    meshes_.DropUnused();
}

void WorldRenderer::DrawCamera(const Camera& camera, Destination destination) {
    DrawQueue queue{View(camera)};
    for (LodGroup* group : LodGroup::AllEnabled()) group->ChooseFor(queue.view);
    Lighting lighting = camera.studioLighting ? Lighting::Studio(queue.view) : Lighting::OfScene(queue.view);
    Shot shot{camera.background, Service<FlatLayers>().world, SamplesFor(camera)};
    // Setting a background is also what keeps Draw from painting the sky.
    if (!shot.background && !lighting.drawSky) shot.background = lighting.atmosphere.horizon;

    if (!camera.target) {
        shot.scale = Quality::ResolutionScale();
        shot.depthOfField = PostVolume::Blended();
        const Colour sun = lighting.atmosphere.sun;
        if (!camera.studioLighting && sun.r + sun.g + sun.b > 0)
            lighting.shadows =
                shadowMap_.Update(queue.view, lighting.atmosphere.towardsSun, batches_, surfaces_);
    }

    batches_.Collect(queue, StaticBatches::Filter::All);
    const Vector3 eye = queue.view.pose.position;
    // Drops models that lie wholly beyond the end of the fog. The second dot product is the box's
    // half depth along the view: with its centre 100 ahead and a half depth of 5, the nearest
    // point is at 95, and the model goes if the fog ends at 90.
    std::erase_if(queue.models, [&](const DrawQueue::Model& model) {
        const Vector3 ahead = camera.object().Forward();
        const Vector3 half = model.bounds.Size() / 2;
        return Dot(model.bounds.Centre() - eye, ahead) - Dot(Max(ahead, -ahead), half) >
               lighting.fog.endDistance;
    });
    Draw(queue, lighting, shot, destination);
}

void WorldRenderer::DrawPicture(const PictureSubject& subject, Destination destination) {
    std::vector<Model> models = subject.models();
    std::erase_if(models, [](const Model& model) { return !model.mesh; });
    DrawQueue queue{Framing(models, subject.options)};
    // The queue points into the local list, so the list must not change from here until Draw
    // returns.
    for (const Model& model : models)
        queue.models.push_back({&model.mesh, &model.materials, {}, model.mesh->bounds});
    Draw(queue, Lighting::Studio(queue.view), {.background = Colour::clear, .samples = studioSamples},
         destination);
}

gl::Target& WorldRenderer::ScratchTarget(int width, int height, int samples) {
    const std::array key{width, height, samples};
    auto found = scratch_.find(key);
    if (found == scratch_.end()) found = scratch_.emplace(key, Scratch{{width, height, samples}}).first;
    found->second.used = true;
    return found->second.target;
}

void WorldRenderer::Draw(const DrawQueue& queue, const Lighting& lighting, const Shot& shot,
                         Destination destination) {
    const int samples = std::min(shot.samples, mostSamples_);
    const int width = std::max(int(float(destination.width) * shot.scale), 1);
    const int height = std::max(int(float(destination.height) * shot.scale), 1);
    const bool direct = samples <= 1 && shot.scale == 1 && shot.depthOfField.blur == 0;
    const GLuint canvas =
        direct ? destination.framebuffer : ScratchTarget(width, height, samples).framebuffer;
    glBindFramebuffer(GL_FRAMEBUFFER, canvas);
    glViewport(0, 0, width, height);

    const Colour background = shot.background.value_or(lighting.atmosphere.horizon);
    const Colour ground = background.Shaded(background.a);
    glClearColor(ground.r, ground.g, ground.b, ground.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    surfaces_.DrawOpaque(queue, lighting);
    // The sky comes after the opaque surfaces, and before the see-through ones, which need it
    // behind them to blend with.
    if (!shot.background) sky_.Draw(queue.view, lighting);
    surfaces_.DrawSeeThrough(shot.flats);
    if (direct) return;

    // With one sample this is the same key as the canvas, so it returns the target just drawn and
    // no blit is needed.
    const gl::Target& resolved = ScratchTarget(width, height, 1);
    if (samples > 1) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, canvas);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolved.framebuffer);
        const GLbitfield parts = GL_COLOR_BUFFER_BIT | (shot.depthOfField.blur > 0 ? GL_DEPTH_BUFFER_BIT : 0);
        glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, parts, GL_NEAREST);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, destination.framebuffer);
    glViewport(0, 0, destination.width, destination.height);
    finish_.Draw(resolved, queue.view, shot.depthOfField);
}

}  // namespace qs
