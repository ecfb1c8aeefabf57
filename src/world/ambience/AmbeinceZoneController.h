#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioEventInstance.h"
#include "engine/physics/TriggerListener.h"
#include "foundation/util/Singleton.h"

namespace qs {

class Collider;

/// Keeps the ambience playing, in the mood of the zone that the local player is in.
class AmbeinceZoneController : public Singleton<AmbeinceZoneController> {
public:
    // The values of the ambience's parameter.
    static constexpr float day = 0;
    static constexpr float grotto = 1;
    static constexpr float night = 2;
    static constexpr float dungeon = 3;
    static constexpr float arena = 4;

    std::shared_ptr<AudioEventInstance> Ambience;
    bool _isNight = false;

    /// `day` and `night` both mean the open campus as it is now.
    void ChangeAudioParameter(float value);

    /// Heard from the next change of zone on.
    void NightTimeSet(bool isNight) { _isNight = isNight; }

    /// The same, but heard at once unless the player is in a zone: for the day-night cycle's cues.
    void NightFalls(bool isNight);

private:
    void OnStart() override;
    Routine ChooseFirstMood();
};

/// On a zone's trigger.
class AmbienceZone : public Component, public TriggerListener {
protected:
    explicit AmbienceZone(float mood) : mood(mood) {}

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    float mood;
    std::vector<const Collider*> inside;  ///< The local player's, whose exits may come after it has gone.
};

class GrottoAmbeinceController : public AmbienceZone {
public:
    GrottoAmbeinceController() : AmbienceZone(AmbeinceZoneController::grotto) {}
};

class DungeonAmbeinceController : public AmbienceZone {
public:
    DungeonAmbeinceController() : AmbienceZone(AmbeinceZoneController::dungeon) {}
};

class ArenaAmbienceController : public AmbienceZone {
public:
    ArenaAmbienceController() : AmbienceZone(AmbeinceZoneController::arena) {}
};

}  // namespace qs
