#pragma once

#include "engine/core/Component.h"

namespace qs {

/// The rule by which things shrink away while the local player is indoors on another floor.
struct FloorHiding {
    bool hiding = false;
    bool debugVisibilityOutput = false;
    bool forceCheck = false;  ///< The next check applies its result even if that is the present state.
    std::vector<Ref<SceneObject>> children;  ///< What is shrunk.

protected:
    /// Something above the ground floor shows when it is higher than `low`, and within `high` of the player.
    void CheckFloor(const SceneObject& object, float low, float high);
    Routine ForceFloorCheck(Action check);
};

/// Hides any object by the same rule as an NPC.
class NPCFloorVisiblity : public Component, public FloorHiding {
    void OnEnable() override;
    void OnPhysicsStep() override { CheckFloor(object(), 0.6F, 0.8F); }
};

}  // namespace qs
