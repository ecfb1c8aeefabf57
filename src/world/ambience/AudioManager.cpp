/*
 * Sets the volumes of the audio buses and passes one-shot sounds on to the audio service. The
 * stored settings are applied on creation. The two setters record each volume they apply, and
 * muting leaves those records alone, so unmuting can restore them.
 */
#include "world/ambience/AudioManager.h"

#include "engine/audio/Audio.h"
#include "foundation/services/SettingsObject.h"

namespace qs {
namespace {

void SetSoundBuses(float volume) {
    // One sound volume drives these four buses together; music has its own.
    for (const char* bus : {"bus:/Ambience", "bus:/Player", "bus:/UI", "bus:/SFX"})
        Service<Audio>().SetBusVolume(bus, volume);
}

void SetMusicBus(float volume) { Service<Audio>().SetBusVolume("bus:/Music", volume); }

}  // namespace

void AudioManager::OnCreate() {
    const auto& settings = Service<SettingsObject>();
    SetSoundValues(settings.soundValue);
    SetMusicValue(settings.musicValue);
}

void AudioManager::SetSoundValues(float soundValue) {
    SetSoundBuses(soundValue);
    lastRecordedSoundValue = soundValue;
}

void AudioManager::SetMusicValue(float musicValue) {
    SetMusicBus(musicValue);
    lastRecordedMusicValue = musicValue;
}

void AudioManager::PlayOneShot2D(const std::string& eventClip) { Service<Audio>().Play(eventClip); }

void AudioManager::PlayOneShot3DPosition(const std::string& eventClip, const SceneObject& at) {
    Service<Audio>().PlayAt(eventClip, at.Position());
}

void AudioManager::PlayOneShot3DAttached(const std::string& eventClip, SceneObject& target) {
    Service<Audio>().PlayAttached(eventClip, target);
}

void AudioManager::MuteAllSound(bool /*muted*/) {
    // This bypasses SetMusicValue, which would record the 0: with music at 0.6, muting sends 0 and
    // unmuting sends 0.6 again.
    SetMusicBus(0);
    SetSoundBuses(0);
}

void AudioManager::UnMuteAllSound() {
    SetMusicBus(lastRecordedMusicValue);
    SetSoundBuses(lastRecordedSoundValue);
}

}  // namespace qs
