#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace qs {

/// The settings of every SDFTrigger; the scene needs one.
class SDFTrigger_Player : public Component {
public:
    static inline PeerLocal<float> CharacterRadius;
    static inline PeerLocal<float> MinimumUpdateRate;

    float characterRadius = 0.5F;
    float minimumUpdateDuration = 0.5F;

private:
    /// At creation, which comes before the start of any trigger.
    void OnCreate() override {
        CharacterRadius = characterRadius;
        MinimumUpdateRate = minimumUpdateDuration;
    }
};

/// A zone without a collider: the box of its object's position, yaw and local scale. It looks for the local
/// avatar less often the further away that is, and logs every look.
class SDFTrigger : public Component {
public:
    static inline PeerLocal<std::vector<Ref<SceneObject>>> SDFTriggers;
    static inline PeerLocal<std::vector<bool>> SDFTriggerStates;
    /// Both with the trigger's SDFTriggerId.
    static inline StaticEvent<int> OnEnter;
    static inline StaticEvent<int> OnExit;

    bool visualDebug = false;  ///< Marks the box's surface with small cubes.
    int SDFTriggerId = -1;     ///< Given at its start.

    /// Negative inside.
    static float GetDistance(Vector3 point, const SceneObject& trigger);
    static float SdfBox(Vector3 position, Vector3 scale);

private:
    void OnStart() override;
    Routine Check();
    Routine Visualise();

    float characterRadius = 0;
    float minimumUpdateDuration = 0;
};

}  // namespace qs
