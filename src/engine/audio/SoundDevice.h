#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace qs {

struct SoundEvent;

/// How one voice sounds just now.
struct Mix {
    float gain = 1;
    float pan = 0;  ///< From -1, left, to 1.
    float pitch = 1;
    bool paused = false;
};

/// One sound that is playing; destroying it stops it.
class Voice {
public:
    virtual ~Voice() = default;
    virtual void Set(const Mix& mix) = 0;
    virtual bool HasEnded() const = 0;
};

/// A voice that plays stereo samples as they are handed to it.
class StreamVoice : public Voice {
public:
    static constexpr int sampleRate = 48000;

    virtual void Queue(std::span<const std::int16_t> samples) = 0;

    /// How much of what was queued is still to be heard.
    virtual double QueuedSeconds() const = 0;
};

/// Where sound goes. The game uses Audio and AudioSource instead.
class SoundDevice {
public:
    /// The peer's own, or else its QuietSound.
    static SoundDevice& Get();

    virtual ~SoundDevice() = default;

    virtual void Decode(std::string name, std::string ogg, Callback<AudioClipPtr> done) = 0;

    /// One take of an event of the bank; null while it is loading, or when its file is missing.
    virtual AudioClipPtr TakeOf(const SoundEvent& event, int take) = 0;

    virtual std::unique_ptr<Voice> Play(AudioClipPtr clip, bool loop, const Mix& mix) = 0;
    virtual std::unique_ptr<StreamVoice> OpenStream(const Mix& mix) = 0;
};

}  // namespace qs
