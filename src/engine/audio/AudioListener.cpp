/*
 * Works out gain and pan for a sound from the place and right-hand direction of the listener
 * enabled last, which Ears remembers when none is left.
 */
#include "engine/audio/AudioListener.h"

namespace qs {
namespace {

constexpr float widestPan = 0.8F;  // A sound in one ear alone is unpleasant on headphones.

struct Ears {
    std::vector<AudioListener*> enabled;
    Vector3 position;
    Vector3 right = Vector3::right;
};

}  // namespace

void AudioListener::OnEnable() { Service<Ears>().enabled.push_back(this); }

void AudioListener::OnDisable() { std::erase(Service<Ears>().enabled, this); }

Mix AudioListener::Hear(Vector3 position, float range) {
    Ears& ears = Service<Ears>();
    if (!ears.enabled.empty()) {
        ears.position = ears.enabled.back()->object().Position();
        ears.right = ears.enabled.back()->object().Right();
    }
    const Vector3 offset = position - ears.position;
    if (!offset.IsFinite()) return {.gain = 0};
    // With range 40, a sound is full up to 4 metres; at 22 nearness is 0.5, and squaring makes the
    // gain 0.25.
    const float nearness = InverseLerp(range, range / 10, offset.Length());
    // Within a metre the offset is not stretched to unit length, so the pan passes smoothly
    // through the centre.
    return {.gain = nearness * nearness, .pan = widestPan * Dot(ClampLength(offset, 1), ears.right)};
}

}  // namespace qs
