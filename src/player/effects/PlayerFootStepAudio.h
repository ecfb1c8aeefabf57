#pragma once

#include "engine/audio/Audio.h"
#include "engine/core/Component.h"

namespace qs {

/// The local avatar's footsteps, which quicken with its speed and rustle in leaves. They sound from its
/// object's parent.
class PlayerFootStepAudio : public Component {
public:
    float leavesWaitTime = 0.5F;  ///< The least time between two rustles.
    bool walking = true;
    float walkingWaitTime = 1;  ///< The step timer's start; it runs down by the square of the speed.
    AudioEventReference footStepsSound;
    float minVelocity = 0.5F;

    void SetWalking(bool enabled) { walking = enabled; }
    void FootStepAudioEvent(const AudioEventReference& event);
    void PlayMovementAduio(const AudioEventReference& event);
    void BushStepAudioEvent(bool inside);

private:
    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;
    void OnPhysicsStep() override;

    bool playerInLeaves = false;
    float currentLeavesWaitTime = 0.5F;
    float currentWalkTime = 0;
};

}  // namespace qs
