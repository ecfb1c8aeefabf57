#pragma once

#include "engine/audio/Audio.h"
#include "engine/core/Component.h"

namespace qs {

/// Asks for a car's sounds: one as it starts, then one after another while the local player rolls along.
class CarAudio : public Component {
public:
    float waitTime = 1;  ///< Seconds between two sounds.
    AudioEventReference audioEvent_Startup;
    AudioEventReference audioEvent_Idle;
    float driveVelocity = 0.5F;
    float currentTime = 0;
    Event<const AudioEventReference&> OnPlayAudio;

private:
    void OnEnable() override { OnPlayAudio.Raise(audioEvent_Startup); }
    void OnPhysicsStep() override;
};

/// Asks for the sound of wheels again and again while the local player rolls along.
class SkateboardAudio : public Component {
public:
    float waitTime = 1;
    AudioEventReference audioEvent;
    float minVelocity = 0.5F;
    float currentTime = 0;
    Event<const AudioEventReference&> OnPlayAudio;

private:
    void OnPhysicsStep() override;
};

}  // namespace qs
