/*
 * Renders the scene's casters into a depth texture along the sun's direction and returns what
 * shaders need to look it up. With still shadows, an earlier map is reused until the casters, the
 * sun or the camera's surroundings have changed enough; with moving shadows it is redrawn on each
 * call. Either way the texture is bound before the decision.
 */
#include "engine/render/desktop/ShadowMap.h"

#include "engine/render/Quality.h"

namespace qs {
namespace {

/// Degrees that the sun may move before kept shadows follow it.
constexpr float sunTolerance = 0.4F;

/// Metres towards the sun from which things still cast into the map.
constexpr float casterReach = 60;

}  // namespace

Lighting::Shadows ShadowMap::Update(const View& view, Vector3 towardsSun, StaticBatches& batches,
                                    SurfacePass& pass) {
    const Quality& quality = Quality::Current();
    const int size = quality.shadowMapSize;
    const float radius = quality.shadowDistance * 0.65F;
    const Vector3 centre = view.pose.position + view.pose.rotation * Vector3::forward * (radius * 0.55F);

    if (!target_ || target_->width != size) {
        // A new target holds no depth yet, so forgetting the fingerprint forces a redraw below.
        target_.emplace(size, gl::Target::ForShadows{});
        keptCasters_.reset();
    }
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, target_->depth);
    glActiveTexture(GL_TEXTURE0);

    const bool sunMoved = towardsSun_ == Vector3::zero || Angle(towardsSun, towardsSun_) > sunTolerance;
    if (!quality.movingShadows && keptCasters_ == batches.CasterFingerprint() && !sunMoved &&
        Distance(centre, centre_) < radius * 0.3F)
        return shadows_;
    centre_ = centre;
    towardsSun_ = towardsSun;
    keptCasters_ = quality.movingShadows ? std::nullopt : std::optional(batches.CasterFingerprint());

    // It moves by whole texels, so that the edges of shadows stay put as the camera travels.
    const float texel = 2 * radius / float(size);
    const Quaternion rotation = Quaternion::LookRotation(-towardsSun);
    const Vector3 seen = rotation.Inverse() * centre;
    // With a radius of 64 m and a 2048 map a texel is 0.0625 m. The start lies radius +
    // casterReach before the centre, so the far plane falls five radii beyond it.
    const Vector3 start{std::round(seen.x / texel) * texel, std::round(seen.y / texel) * texel,
                        seen.z - radius - casterReach};
    const Matrix4 projection = Matrix4::Orthographic(radius, radius, 0, 6 * radius + casterReach);
    DrawQueue queue{View({rotation * start, rotation}, projection, view.mask)};
    using Filter = StaticBatches::Filter;
    batches.Collect(queue, quality.movingShadows ? Filter::Casters : Filter::StaticCasters);

    glBindFramebuffer(GL_FRAMEBUFFER, target_->framebuffer);
    glViewport(0, 0, size, size);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes stored depth away from the sun, so that surfaces do not shadow themselves.
    glPolygonOffset(1.2F, 8);
    pass.DrawDepth(queue);
    glDisable(GL_POLYGON_OFFSET_FILL);

    // Halving and adding a half takes clip space's -1 to 1 to the map's 0 to 1.
    const Matrix4 clipToMap = Matrix4::Compose(Vector3::one / 2, {}, Vector3::one / 2);
    shadows_ = {clipToMap * queue.view.toClip, texel, size, quality.movingShadows};
    return shadows_;
}

}  // namespace qs
