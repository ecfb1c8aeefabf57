#pragma once

#include <vector>

#include "engine/core/Layers.h"
#include "engine/core/Shapes.h"
#include "engine/render/EnabledList.h"

namespace qs {

/// A point of view that the main camera can take. Of the enabled ones, the CameraBrain follows that with the
/// highest priority.
class VirtualCamera : public EnabledList<VirtualCamera> {
public:
    int priority = 0;
    LayerMask obstacles = MaskOf(defaultLayer, cameraOnlyLayer);

    /// Called once a frame, whether or not it is live. Nothing while it has nothing to look at.
    virtual std::optional<Pose> Advance(float seconds) = 0;

protected:
    /// How far the camera can back away from `focus` before a wall or the ground comes between them.
    float ClearDistance(Vector3 focus, Vector3 direction, float wanted) const;
    /// What could stand before the lens within `reach` of the focus: posts, carts, people. Gathered once a
    /// frame, for it means a look at every enabled renderer.
    struct Things {
        std::vector<Bounds> standing;  ///< Scenery, which stays where it is.
        std::vector<Bounds> moving;    ///< What the network moves, such as people, who soon move on.
    };
    static Things ThingsAround(Vector3 focus, float reach);
    /// Up to `distance`, and no nearer than a step behind the avatar: how far back the camera can look
    /// along -direction, turned by `rotation`, without one of those things just in front of the lens or
    /// across the avatar.
    float ClearView(Vector3 focus, Vector3 direction, Quaternion rotation, float distance,
                    const Things& things) const;
    /// Of the standing things, how far back along `direction` the first of them comes between the focus and
    /// the lens, where that is too near the avatar for the lens to come in front of it; else infinity.
    static float HiddenTooNear(Vector3 focus, Vector3 direction, const Things& things);
    /// The farthest that the lens may need to look for them: the near part of an upright phone's picture.
    static constexpr float farthestNearView = 3.5F;
};

/// Adds an unseen box that the cameras keep out of, however thin, though nothing stands on it, bumps into
/// it or points through it: for what hides the avatar without stopping it, such as a tree's crown.
SceneObject& AddCameraScreen(SceneObject& parent, Vector3 centre, Vector3 size, float yaw = 0);

/// Looks at a target from a fixed place in the target's own frame.
class TrackingCamera : public VirtualCamera {
public:
    Ref<SceneObject> target;
    Vector3 focusOffset{0, 0.8F, 0};
    Vector3 offset{0, 1.2F, -4};  ///< From the focus.

    std::optional<Pose> Advance(float seconds) override;
};

}  // namespace qs
