#pragma once

#include <deque>

#include "engine/audio/SoundDevice.h"
#include "engine/audio/desktop/AlContext.h"

namespace qs {

/// Samples that OpenAL holds.
class AlBuffer {
public:
    AlBuffer(AlContextPtr context, std::span<const std::int16_t> samples, int channels, int sampleRate);
    AlBuffer(const AlBuffer&) = delete;
    ~AlBuffer();

    ALuint name = 0;
    double seconds;

private:
    AlContextPtr context_;
};

/// An OpenAL source. Distance is already in its gain; OpenAL only pans it.
class AlVoice final : public StreamVoice {
public:
    AlVoice(AlContextPtr context, const Mix& mix);
    AlVoice(const AlVoice&) = delete;
    ~AlVoice() override;

    void Play(std::shared_ptr<AlBuffer> buffer, bool loop);

    void Set(const Mix& mix) override;
    bool HasEnded() const override { return !source_ || Read(AL_SOURCE_STATE) == AL_STOPPED; }
    void Queue(std::span<const std::int16_t> samples) override;
    double QueuedSeconds() const override;

private:
    ALint Read(ALenum property) const;

    AlContextPtr context_;
    std::deque<std::shared_ptr<AlBuffer>> buffers_;
    ALuint source_ = 0;  ///< Stays 0 when OpenAL has none left.
    bool paused_ = false;
};

}  // namespace qs
