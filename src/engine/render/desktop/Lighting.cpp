/*
 * Gathers the light for one view, either a fixed studio setting or that of the scene. For the
 * scene it copies the environment, collects the lamps whose reach is in view, and keeps the
 * nearest up to the quality's limit. Shadows are left empty in both.
 */
#include "engine/render/desktop/Lighting.h"

#include "engine/render/Light.h"
#include "engine/render/Quality.h"

namespace qs {

Lighting Lighting::Studio(const View& view) {
    // Given in the viewer's axes and turned with the view, so a subject is lit alike from wherever
    // it is seen.
    return {.atmosphere = {.towardsSun = view.pose.rotation * Vector3{-0.5F, 0.6F, -0.62F}.Normalized(),
                           .sun{0.38F, 0.34F, 0.27F, 1},
                           .ambientSky{0.74F, 0.76F, 0.84F, 1},
                           .ambientGround{0.66F, 0.63F, 0.66F, 1}},
            .fog = {.startDistance = 1e5F, .endDistance = 2e5F, .topHeight = -1e5F}};
}

Lighting Lighting::OfScene(const View& view) {
    Lighting lighting;
    if (const Environment* environment = Environment::Current())
        lighting = {environment->atmosphere, environment->fog, environment->drawSky};
    // Works on the copy; the environment keeps its own vector.
    lighting.atmosphere.towardsSun = lighting.atmosphere.towardsSun.Normalized();

    auto& lamps = lighting.lamps;
    for (const Light* light : Light::AllEnabled()) {
        const float strength =
            light->intensity * (light->onlyAtNight ? SmoothStep(0.2F, 0.8F, lighting.atmosphere.night) : 1);
        const Vector3 position = light->object().Position();
        // The box spans twice the range, so it holds the lamp's whole sphere. The test for range
        // also guards the division below.
        if (strength > 0 && light->range > 0 &&
            view.Sees(Bounds::Around(position, Vector3::one * (light->range * 2))))
            lamps.push_back({position, 1 / light->range, light->colour * strength});
    }

    const auto distance = [&](const Lamp& lamp) { return Distance(lamp.position, view.pose.position); };
    std::ranges::sort(lamps, {}, distance);
    const auto most = std::size_t(Quality::Current().lights);
    if (lamps.size() <= most) return lighting;

    // Lamps dim as they near the first that is left out, so that none is seen to switch off.
    const float limit = distance(lamps[most]);
    lamps.resize(most);
    // With the first omitted lamp at 40, a lamp is full up to 30, half at 35 and gone at 40.
    for (Lamp& lamp : lamps) lamp.colour = lamp.colour * SmoothStep(limit, limit * 0.75F, distance(lamp));
    return lighting;
}

}  // namespace qs
