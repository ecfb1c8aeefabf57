/*
 * Detects the local avatar near a box by computing a signed distance instead of using physics.
 * Each trigger takes a slot in two shared lists at its start; a routine then measures the
 * distance, compares the result with the slot's last state and raises OnEnter or OnExit on a
 * change. An optional second routine draws the box from the same distance function.
 */
#include "world/floors/SDFTrigger.h"

#include "engine/core/Log.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "player/avatar/Player.h"
#include "world/LocalPlayer.h"

namespace qs {

float SDFTrigger::SdfBox(Vector3 position, Vector3 scale) {
    // Per axis, how far the point lies past the face, negative within. For a box of scale 2, (3,
    // 0, 0) gives (2, -1, -1) and a distance of 2; the centre gives -1 on each axis and a distance
    // of -1.
    const Vector3 beyond = Max(position, -position) - scale / 2;
    return Max(beyond, Vector3::zero).Length() + std::min(std::max({beyond.x, beyond.y, beyond.z}), 0.0F);
}

float SDFTrigger::GetDistance(Vector3 point, const SceneObject& trigger) {
    // Undoes the yaw only; a pitched or rolled object is measured as if upright.
    const Quaternion unturn = Quaternion::Yaw(-trigger.Rotation().EulerAngles().y);
    return SdfBox(unturn * (point - trigger.Position()), trigger.LocalScale());
}

void SDFTrigger::OnStart() {
    characterRadius = SDFTrigger_Player::CharacterRadius;
    minimumUpdateDuration = SDFTrigger_Player::MinimumUpdateRate;
    // The size before the append is this trigger's index in both lists, so they must grow together
    // and never shrink.
    SDFTriggerId = int(SDFTriggers->size());
    SDFTriggers->emplace_back(object());
    SDFTriggerStates->push_back(false);
    Run(Check());
    if (visualDebug) Run(Visualise());
}

Routine SDFTrigger::Check() {
    for (;;) {
        co_await Until([] { return bool(Player::localPlayer); });
        const float distance = GetDistance(LocalPlayerPosition(), object());
        const bool isInside = distance < characterRadius;
        // Only a change is news: at every check the log would read as a trigger that flickers.
        if (isInside != SDFTriggerStates->at(SDFTriggerId)) {
            SDFTriggerStates->at(SDFTriggerId) = isInside;
            (isInside ? OnEnter : OnExit).Raise(SDFTriggerId);
            Log::Info("{}", isInside ? "Entered Trigger" : "Exited Trigger");
        }
        // From 5 metres on, the wait grows with the distance: 5 metres give half a second, 20 give
        // 2 seconds.
        co_await Seconds(distance < 5 ? minimumUpdateDuration : distance / 10);
    }
}

Routine SDFTrigger::Visualise() {
    constexpr float step = 0.05F;
    constexpr float threshold = 0.01F;
    static const MeshPtr cube = MeshBuilder().Box(Vector3::one * 0.1F).Build();

    const Ref<SceneObject> cloud = CreateObject("DebugParent");
    const Vector3 scale = object().LocalScale();
    const float extent = std::max({scale.x, scale.y, scale.z});
    const Bounds area = Bounds::Around(object().Position(), Vector3::one * extent * 2);
    Log::Info("<color=yellow>Visualising trigger ID: {}...</color>", SDFTriggerId);
    for (float x = area.min.x; x < area.max.x; x += step) {
        for (float y = area.min.y; y < area.max.y; y += step) {
            for (float z = area.min.z; z < area.max.z; z += step) {
                if (std::abs(GetDistance({x, y, z}, object())) < threshold)
                    AddScenery(*cloud, "Cube", cube, {x, y, z});
            }
        }
        // One slice of x per frame spreads the work.
        co_await NextFrame();
    }
    Log::Info("<color=lime>Trigger ID: {} visualised</color>", SDFTriggerId);
}

}  // namespace qs
