/*
 * Keeps one mute flag in step across the button's picture, the audio listener and the device
 * preference, from which it is read back at start.
 */
#include "screens/menus/UIMuteSound.h"

#include "engine/audio/AudioListener.h"
#include "engine/device/Preferences.h"

namespace qs {
namespace {

constexpr const char* mutedPreference = "sound_muted";

}  // namespace

void UIMuteSound::OnStart() {
    _muted = Preferences::Int(mutedPreference) != 0;
    MuteSound(false);
}

void UIMuteSound::MuteSound(bool flip) {
    if (flip) _muted = !_muted;
    _btnImage->sprite = _muted ? mutedSprite : unmutedSprite;
    AudioListener::paused = _muted;
    Preferences::SetInt(mutedPreference, _muted ? 1 : 0);
}

}  // namespace qs
