/*
 * Plays and tints the two particle systems of a level-up as a pair, so both must be assigned
 * before a call. A tint changes their start colour only.
 */
#pragma once

#include "engine/render/ParticleSystem.h"

namespace qs {

/// The burst that marks a new level.
class Level_Up_XP_Controller : public Component {
public:
    Ref<ParticleSystem> triangleBurst;
    Ref<ParticleSystem> trailXP;
    Colour defaultColour = Colour::white;

    void PlayLevelUpFX() {
        triangleBurst->Play();
        trailXP->Play();
    }
    void SetLevelUpFXColour(Colour colour) { triangleBurst->startColour = trailXP->startColour = colour; }
    void SetLevelUpFXColour() { SetLevelUpFXColour(defaultColour); }
};

}  // namespace qs
