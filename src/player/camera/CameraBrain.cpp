/*
 * At each animation step the system advances the registered brain, which steps the enabled virtual
 * cameras, picks the highest priority among those that give a pose, and blends its own object
 * towards that pose.
 */
#include "player/camera/CameraBrain.h"

#include "engine/core/System.h"
#include "engine/core/Time.h"
#include "player/camera/VirtualCamera.h"

namespace qs {

class CameraSystem : public System {
public:
    Ref<CameraBrain> brain;

private:
    void Animate() override {
        if (brain && brain->IsActiveAndEnabled()) brain->Advance(Time::Delta());
    }
};

void CameraBrain::OnEnable() { Service<CameraSystem>().brain = this; }

void CameraBrain::Advance(float seconds) {
    VirtualCamera* best = nullptr;
    Pose goal;
    for (VirtualCamera* camera : VirtualCamera::AllEnabled()) {
        const auto pose = camera->Advance(seconds);
        // On equal priority the camera met first stays chosen.
        if (!pose || (best && best->priority >= camera->priority)) continue;
        best = camera;
        goal = *pose;
    }
    if (!best) return;
    if (live && live != best) {
        // Starting from the object's present pose lets a switch in mid-blend go on without a jump.
        blendStart = {object().Position(), object().Rotation()};
        blend = 0;
    }
    live = best;

    // A long flight arcs over the roofs.
    blend = std::min(blend + seconds / blendSeconds, 1.0F);
    const float share = SmoothStep(0, 1, blend);
    // With 28 between the poses, halfway gives (28 - 8) * 0.25 = 5 of extra height; up to 8 there
    // is no arc.
    const float arc = std::max(Distance(blendStart.position, goal.position) - 8, 0.0F) * share * (1 - share);
    object().SetPosition(Lerp(blendStart.position, goal.position, share) + Vector3::up * arc);
    object().SetRotation(Slerp(blendStart.rotation, goal.rotation, share));
}

}  // namespace qs
