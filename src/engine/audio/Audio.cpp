/*
 * Starts the bank's events on the sound device and keeps their voices mixed. Begin makes
 * one-shots, which Audio owns until they end; Start makes instances, which the caller owns and
 * Audio only watches. Present then recomputes each mix, so changes of volume, muting and position
 * reach sounds that are already playing.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/AudioEventInstance.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/SoundBank.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace qs {
namespace {

constexpr int mostOfOneEvent = 8;  // A crowd's footsteps would otherwise take every voice, and be a roar.

const SoundEvent* FindEvent(const std::string& name) {
    if (name.empty()) return nullptr;
    const SoundEvent* event = Service<SoundBank>().Find(name);
    if (!event) Log::Error("The sound bank has no event {}", name);
    return event;
}

}  // namespace

float Audio::BusVolume(const std::string& bus) const { return buses_.contains(bus) ? buses_.at(bus) : 1; }

void Audio::PlayAttached(const std::string& event, SceneObject& object) {
    Begin(event, object.Position(), &object);
}

Mix Audio::MixOf(const SoundEvent& event, std::optional<Vector3> position) const {
    Mix mix = position && event.range > 0 ? AudioListener::Hear(*position, event.range) : Mix{};
    // Muting only takes the gain to 0; the voices run on and are heard again from where they have
    // got to.
    mix.gain *= muted ? 0 : event.volume * BusVolume(event.bus);
    return mix;
}

void Audio::Begin(const std::string& name, std::optional<Vector3> position, SceneObject* followed) {
    const SoundEvent* event = FindEvent(name);
    if (!event) return;
    SoundDevice& device = SoundDevice::Get();
    const AudioClipPtr clip = device.TakeOf(*event, Random::Int(0, event->takes));
    if (!clip) return;

    if (std::ranges::count(oneShots_, event, &OneShot::event) >= mostOfOneEvent) {
        // Other events count as infinitely loud, so the faintest is always a shot of this event.
        // The new sound is dropped if it would be fainter still; on a tie it takes the place.
        const auto loudness = [&](const OneShot& shot) {
            return shot.event == event ? MixOf(*event, shot.position).gain : infinity;
        };
        const auto faintest = std::ranges::min_element(oneShots_, {}, loudness);
        if (loudness(*faintest) > MixOf(*event, position).gain) return;
        oneShots_.erase(faintest);
    }

    Mix mix = MixOf(*event, position);
    mix.pitch = 1 + Random::Float(-1, 1) * event->pitchSpread;
    // The random pitch is stored because Present builds each mix anew, and MixOf knows nothing of
    // it.
    oneShots_.push_back({event, position, followed, mix.pitch, device.Play(clip, false, mix)});
}

std::shared_ptr<AudioEventInstance> Audio::Start(const std::string& name) {
    const SoundEvent* event = FindEvent(name);
    if (!event) return nullptr;
    const auto instance = std::make_shared<AudioEventInstance>(*event);
    instances_.push_back(instance);
    return instance;
}

void Audio::Present() {
    std::erase_if(oneShots_, [](const OneShot& shot) { return shot.voice->HasEnded(); });
    for (OneShot& shot : oneShots_) {
        // Once the followed object is gone, the sound stays at its last position.
        if (shot.followed) shot.position = shot.followed->Position();
        Mix mix = MixOf(*shot.event, shot.position);
        mix.pitch = shot.pitch;
        shot.voice->Set(mix);
    }
    // Expired handles go first, so that lock() below gives no null.
    std::erase_if(instances_, [](const auto& instance) { return instance.expired(); });
    for (const auto& instance : instances_) instance.lock()->Update(*this);
}

}  // namespace qs
