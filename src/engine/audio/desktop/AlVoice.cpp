/*
 * Plays 16-bit samples through one OpenAL source per voice, fed from a queue of buffers. buffers_
 * mirrors the source's queue in order and keeps each buffer alive while the source uses it. Each
 * call makes the voice's own context current first.
 */
#include "engine/audio/desktop/AlVoice.h"

#include "engine/core/Maths.h"

namespace qs {

AlBuffer::AlBuffer(AlContextPtr context, std::span<const std::int16_t> samples, int channels, int sampleRate)
    : seconds(double(samples.size()) / channels / sampleRate), context_(std::move(context)) {
    context_->Use();
    alGenBuffers(1, &name);
    alBufferData(name, channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 ALsizei(samples.size_bytes()), sampleRate);
}

AlBuffer::~AlBuffer() {
    context_->Use();
    alDeleteBuffers(1, &name);
}

AlVoice::AlVoice(AlContextPtr context, const Mix& mix) : context_(std::move(context)) {
    context_->Use();
    alGenSources(1, &source_);
    // Mix already holds the fading with distance, so OpenAL must add none.
    alSourcef(source_, AL_ROLLOFF_FACTOR, 0);
    AlVoice::Set(mix);
}

AlVoice::~AlVoice() {
    context_->Use();
    // The source goes before the buffers_ member does, because OpenAL refuses to delete a buffer
    // that a source still holds.
    alDeleteSources(1, &source_);
}

ALint AlVoice::Read(ALenum property) const {
    context_->Use();
    ALint value = 0;
    alGetSourcei(source_, property, &value);
    return value;
}

void AlVoice::Play(std::shared_ptr<AlBuffer> buffer, bool loop) {
    context_->Use();
    alSourceQueueBuffers(source_, 1, &buffer->name);
    alSourcei(source_, AL_LOOPING, loop);
    buffers_.push_back(std::move(buffer));
    // Also restarts a stream that ran dry. A paused voice is left for Set to start.
    if (!paused_ && Read(AL_SOURCE_STATE) != AL_PLAYING) alSourcePlay(source_);
}

void AlVoice::Set(const Mix& mix) {
    context_->Use();
    alSourcef(source_, AL_GAIN, mix.gain);
    alSourcef(source_, AL_PITCH, mix.pitch);

    // The speakers stand 30 degrees to either side. A mono sound has a direction, a stereo one two angles.
    const float speaker = Radians(30);
    const float turn = mix.pan * speaker;
    alSource3f(source_, AL_POSITION, std::sin(turn), 0, -std::cos(turn));
    // At pan 1 both angles are -30 degrees, the right speaker; at 0.5 the left channel is at 0 and
    // the right stays at -30.
    const float angles[] = {std::min(speaker, speaker - 2 * turn), std::max(-speaker, -speaker - 2 * turn)};
    alSourcefv(source_, AL_STEREO_ANGLES, angles);

    // Acts only on a change, and not on an ended sound, which alSourcePlay would start from the
    // beginning.
    if (std::exchange(paused_, mix.paused) == mix.paused || HasEnded()) return;
    if (paused_) {
        alSourcePause(source_);
    } else {
        alSourcePlay(source_);
    }
}

void AlVoice::Queue(std::span<const std::int16_t> samples) {
    if (!source_) return;
    for (ALint heard = Read(AL_BUFFERS_PROCESSED); heard > 0; --heard) {
        ALuint name = 0;
        alSourceUnqueueBuffers(source_, 1, &name);
        // Only after unqueuing may the buffer be released.
        buffers_.pop_front();
    }
    Play(std::make_shared<AlBuffer>(context_, samples, 2, sampleRate), false);
}

double AlVoice::QueuedSeconds() const {
    // The offset counts from the start of the queue, heard buffers included, so it is taken off
    // the sum of them all. It is read before HasEnded because a stopped source reports 0, which
    // would make everything seem unheard.
    const double heard = double(Read(AL_SAMPLE_OFFSET)) / sampleRate;
    if (HasEnded()) return 0;
    double queued = 0;
    for (const auto& buffer : buffers_) queued += buffer->seconds;
    return queued - heard;
}

}  // namespace qs
