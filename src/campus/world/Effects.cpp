/*
 * Adds ready-made particle effects to an object and plays sounds at a place. Confetti is a single
 * burst that its user sets off, while sparkles run without end until somebody stops them. Both
 * hand back the particle system, since their users have to steer it later.
 */
#include "campus/world/Effects.h"

#include "campus/world/Paints.h"
#include "engine/render/ParticleSystem.h"
#include "world/ambience/AudioManager.h"

namespace qs {

// The caller keeps the result and calls Play at the right moment, as Celebrate does when a find
// succeeds.
ParticleSystem& AddConfetti(SceneObject& object) {
    return object.Add<ParticleSystem>(ParticleStyle{.stamp = Stamp::Triangle,
                                                    .colours = {paints::party.begin(), paints::party.end()},
                                                    .burst = 26,
                                                    .lifetime = {0.7F, 1.2F},
                                                    .size = {0.08F, 0.15F},
                                                    .speed = {1.5F, 3.5F},
                                                    .gravity = 3,
                                                    .drag = 2.5F,
                                                    .spin = 500});
}

// At a rate of 5 and lifetimes of 0.8 to 1.3, some 4 to 6 stars are in the air at once. The
// endless duration means that only a Stop ends them, which Prize calls once its thing is owned.
ParticleSystem& AddSparkles(SceneObject& object) {
    auto& sparkles = object.Add<ParticleSystem>(ParticleStyle{.stamp = Stamp::Star,
                                                              .colours = {paints::lemon, Colour::white},
                                                              .rate = 5,
                                                              .duration = infinity,
                                                              .lifetime = {0.8F, 1.3F},
                                                              .size = {0.08F, 0.18F},
                                                              .speed = {0.2F, 0.5F},
                                                              .spread = 25,
                                                              .area = {1, 0.6F, 1},
                                                              .spin = 90});
    sparkles.playOnEnable = true;
    return sparkles;
}

// Find gives null where there is no audio manager, and the sound is then dropped, so callers need
// no check of their own.
void PlaySoundAt(const std::string& event, const SceneObject& place) {
    if (AudioManager* audio = AudioManager::Find()) audio->PlayOneShot3DPosition(event, place);
}

}  // namespace qs
