/*
 * Records where its object has been and draws a ribbon through those points, newest first.
 * OnLateFrame adds points at the front and drops expired ones from the back, so the list stays
 * sorted by age. Draw turns each neighbouring pair into a quad that faces the camera, narrowing
 * and changing colour with age.
 */
#include "engine/render/TrailRenderer.h"

#include "engine/core/Time.h"
#include "engine/render/DrawQueue.h"
#include "engine/render/Gpu.h"

namespace qs {

TrailRenderer::TrailRenderer() { materials = {Material::Unlit(Colour::white, {}, Blend::Alpha)}; }

void TrailRenderer::OnDisable() {
    Renderer::OnDisable();
    // Otherwise a trail enabled again elsewhere would stretch across from its old place.
    points_.clear();
}

void TrailRenderer::OnLateFrame() {
    if (!Device<Gpu>()) return;
    constexpr float shortestStep = 0.02F;
    const Vector3 position = object().Position();
    // An object that stands still adds no points, so its trail runs out as the old ones expire.
    if (points_.empty() || Distance(points_.front().position, position) > shortestStep)
        points_.push_front({position, Time::Now()});
    while (!points_.empty() && Time::Now() - points_.back().time > seconds) points_.pop_back();
}

Bounds TrailRenderer::WorldBounds() const {
    Bounds bounds = Bounds::Around(object().Position(), {});
    for (const Point& point : points_) bounds.Include(point.position);
    // Half the width on every side covers the ribbon's edges, whichever way it turns.
    return Bounds::Around(bounds.Centre(), bounds.Size() + Vector3::one * width);
}

void TrailRenderer::Draw(DrawQueue& queue) {
    const Material* material = MaterialOfSlot(materials, 0);
    // A single point has no direction and makes no quad.
    if (points_.size() < 2 || !material) return;
    queue.BeginQuads(*material, object().Position());
    std::array<DrawQueue::Corner, 2> last;
    for (std::size_t i = 0; i < points_.size(); ++i) {
        const auto& [position, time] = points_[i];
        // The direction runs between the neighbours on both sides, which smooths the bends; at
        // either end the point itself replaces the missing one.
        const Vector3 along =
            points_[std::min(i + 1, points_.size() - 1)].position - points_[i == 0 ? 0 : i - 1].position;
        const float age = Clamp01(float(Time::Now() - time) / seconds);
        // Square to both the trail and the line of sight. With a width of 1 and `seconds` of 2, a
        // point 0.5 seconds old has age 0.25 and reaches 0.375 to each side.
        const Vector3 side =
            Cross(along, position - queue.view.pose.position).Normalized() * (width / 2 * (1 - age));
        const Colour colour = Lerp(startColour, endColour, age);
        const std::array<DrawQueue::Corner, 2> edge{{{position - side, colour}, {position + side, colour}}};
        // The new edge is passed in reverse so that the corners run round the quad instead of
        // crossing.
        if (i > 0) queue.AddQuad({last[0], last[1], edge[1], edge[0]});
        last = edge;
    }
}

}  // namespace qs
