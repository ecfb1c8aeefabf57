#pragma once

#include "engine/core/Component.h"

namespace qs {

/// Shrinks its object away while the local player is indoors on another floor, or too far off. The object's
/// own scale must be one. What is at height 1 or below belongs to every floor.
class SameFloorVisibility : public Component {
public:
    bool useRadius = false;
    float visibilityRadius = 10;
    bool hiding = false;
    bool debugOutput = false;

private:
    void OnEnable() override;
    void OnStart() override { visibilityRadiusSqr = visibilityRadius * visibilityRadius; }
    void OnPhysicsStep() override { Decide(); }
    void LocalPlayerConnected();
    void Decide();
    Routine DecideNextFrame();
    Routine FollowDecision();

    float visibilityRadiusSqr = 0;
    bool forceCheck = false;
};

}  // namespace qs
