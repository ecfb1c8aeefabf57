/*
 * Follows the local player and fades a place label in and out. `Track` decides when the player has
 * moved far enough, and `Sample` asks the map for the name and changes the label only if the name
 * did.
 */
#include "world/map/MapSampler.h"

#include "engine/ui/Text.h"
#include "foundation/ui/UITween.h"
#include "player/avatar/Player.h"
#include "world/LocalPlayer.h"
#include "world/map/Map.h"

namespace qs {

void MapSampler::OnStart() {
    canvasGroup = object().Get<CanvasGroup>();
    map = Map::Instance();
}

Routine MapSampler::Track() {
    constexpr float sampleDistanceSqr = 0.04F;
    for (;;) {
        co_await Until([] { return bool(Player::localPlayer); });
        lastPosition = LocalPlayerPosition();
        for (co_await NextFrame(); Player::localPlayer; co_await NextFrame()) {
            // The limit is 0.2 units, squared. `lastPosition` moves only with a sample, so slow
            // steps add up: 0.15 units gives 0.0225 and is skipped, a second such step gives 0.09
            // and samples.
            if (SqrDistance(LocalPlayerPosition(), lastPosition) < sampleDistanceSqr) continue;
            lastPosition = LocalPlayerPosition();
            Sample();
        }
    }
}

void MapSampler::Sample() {
    constexpr float fadeSeconds = 0.1F;
    const std::string name = map->GetLocationNameAtPosition(lastPosition);
    if (std::exchange(locationName, name) == name) return;

    // A fade still running the other way would work against the new one.
    fade.Stop();
    if (name.empty()) {
        if (canvasGroup->alpha > 0) fade = UITween::FadeOutActiveCanvas(canvasGroup, fadeSeconds);
        return;
    }
    // Set only for a real name, so the old one stays readable while the label fades out.
    locationTitle->text = name;
    if (canvasGroup->alpha < 1) fade = UITween::FadeInActiveCanvas(canvasGroup, fadeSeconds);
}

}  // namespace qs
