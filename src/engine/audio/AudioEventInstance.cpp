/*
 * Plays a long-running event as one looping voice per take, cross-faded by the parameter.
 * SetParameter only stores the value; Audio::Present calls Update, which moves the shares towards
 * it.
 */
#include "engine/audio/AudioEventInstance.h"

#include "engine/audio/SoundBank.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace qs {

// Keeps a reference to the event, so the bank must outlive the instance.
AudioEventInstance::AudioEventInstance(const SoundEvent& event)
    : event_(event), layers_(std::size_t(event.takes)) {}

void AudioEventInstance::SetParameter(const std::string& name, float value) {
    if (name != event_.parameter) return Log::Error("{} has no parameter {}", event_.path, name);
    parameter_ = value;
}

void AudioEventInstance::Update(const Audio& audio) {
    SoundDevice& device = SoundDevice::Get();
    for (int take = 0; take < event_.takes; ++take) {
        // Each fades by itself, so going from 0 to 3 does not pass through 1 and 2.
        Layer& layer = layers_[std::size_t(take)];
        // Parameter 1.25 wants 0.75 of take 1, 0.25 of take 2 and nothing of the others.
        const float wanted = Clamp01(1 - std::abs(parameter_ - float(take)));
        layer.share = MoveTowards(layer.share, wanted, Time::UnscaledDelta() / event_.fadeSeconds);

        Mix mix = audio.MixOf(event_, position);
        mix.gain *= std::sin(layer.share * pi / 2);  // Keeps the sum equally loud half way.
        if (layer.share <= 0) {
            layer.voice.reset();
        } else if (layer.voice) {
            // While the clip is null the share still moves, and the next Update asks again.
            layer.voice->Set(mix);
        } else if (const AudioClipPtr clip = device.TakeOf(event_, take)) {
            layer.voice = device.Play(clip, true, mix);
        }
    }
}

}  // namespace qs
