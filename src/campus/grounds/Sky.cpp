/*
 * Builds the object that keeps the campus clock: an Animator loops the hour and raises dusk and
 * dawn, and DayNightCycle is handed that animator. When scenery is passed, SkyGraph puts the
 * hour's light into the open-air Environment and switches to the torch-lit one underground, while
 * the two events tell the ambience zones whether night has fallen.
 */
#include "campus/grounds/Places.h"
#include "campus/grounds/SkyGraph.h"
#include "engine/animation/Animator.h"
#include "engine/net/NetworkIdentity.h"
#include "foundation/services/DisplaySettings.h"
#include "foundation/ui/PlatformSwitches.h"
#include "world/ambience/AmbeinceZoneController.h"
#include "world/ambience/DayNightCycle.h"

namespace qs {
namespace {

/// Twenty minutes from ten in the morning to the next, most of them daylight.
AnimatorControllerPtr DayController() {
    // Hours run past 24 so that the curve only rises. CampusAtmosphere wraps them, so 28.5 is half
    // past four and the closing 34 is ten o'clock again, where the loop restarts without a jump.
    const Curve<float> hours({{0, 10}, {0.55F, 17}, {0.68F, 21}, {0.85F, 28.5F}, {0.92F, 31}, {1, 34}},
                             Ease::Linear);
    auto controller = std::make_shared<AnimatorController>();
    // Dusk falls at about hour 20.1 and dawn at about 29.9, so night takes 0.24 of the 1200
    // seconds, or 288.
    controller->State(
        "Day", AnimationClip::Loop(1200).Float("Hour", hours).Raise(0.65F, "Dusk").Raise(0.89F, "Dawn"));
    return controller;
}

void LightByTorches(Environment& environment) {
    // SetHour writes to the other Environment alone, so this light stays the same at any hour.
    environment.drawSky = false;
    environment.fog = {.startDistance = 14, .endDistance = 55};
    environment.atmosphere.sun = {0.1F, 0.09F, 0.1F, 1};
    environment.atmosphere.ambientSky = {0.5F, 0.47F, 0.62F, 1};
    environment.atmosphere.ambientGround = {0.42F, 0.36F, 0.5F, 1};
    environment.atmosphere.horizon = Colour::Hex(0x1A1630);
}

}  // namespace

void PlaceSky(SceneObject* surfaceLooks, SceneObject* undergroundLooks) {
    static const AnimatorControllerPtr controller = DayController();
    SceneObject& object = CreateObject("Day and Night");
    object.Add<NetworkIdentity>();
    auto& animator = object.Add<Animator>(controller);
    object.Add<DayNightCycle>().daynightAnimator = animator;
    if (!surfaceLooks) return;

    auto& sky = object.Add<SkyGraph>();
    sky.above = object.Add<Environment>();
    sky.below = object.Add<Environment>();
    LightByTorches(*sky.below);
    sky.surfaceLooks = surfaceLooks;
    sky.undergroundLooks = undergroundLooks;
    object.Add<SkyManagerHelper>();
    animator.BindFloat("Hour", {sky, &SkyGraph::SetHour}, 10);
    animator.On("Dusk").Join(sky, [] { AmbeinceZoneController::Instance()->NightFalls(true); });
    animator.On("Dawn").Join(sky, [] { AmbeinceZoneController::Instance()->NightFalls(false); });

    auto& fog = object.Add<SetHeightFogMobile>();
    fog.heightFogGlobal = sky.above;
    auto& phones = object.Add<UIPlatformActivate>();
    phones.validPlatforms = {Platform::Android, Platform::IOS};
    phones.OnValid.Join(fog, &SetHeightFogMobile::SetMobile);
}

}  // namespace qs
