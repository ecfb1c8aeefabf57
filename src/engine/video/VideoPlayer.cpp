/*
 * Drives a video stream from the frame clock. OnFrame waits until the stream is prepared, then
 * Advance moves the time, fetches the picture and feeds the sound. Stop resets all playing state
 * but keeps the source, so Play can open it again.
 */
#include "engine/video/VideoPlayer.h"

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Time.h"
#include "engine/web/Url.h"

namespace qs {
namespace {

constexpr double soundLead = 0.4;        // Seconds queued ahead; a longer frame leaves a gap.
constexpr double soundTolerance = 0.25;  // Seconds that the sound may stray before it is put right.

}  // namespace

void VideoPlayer::SetSource(const std::string& url, const std::string& clip) {
    // Kept because Stop clears it.
    const bool wasPlaying = playing_;
    if (wasPlaying && url == url_ && clip == clip_) return;
    Stop();
    url_ = url;
    clip_ = clip;
    if (wasPlaying) Play();
}

void VideoPlayer::Prepare() {
    if (stream_) return;
    if (!clip_.empty()) {
        stream_ = VideoDevice::Get().Open(Paths::Generated() / "site/videos" / (clip_ + ".mp4"));
    } else if (IsWebUrl(url_)) {
        stream_ = VideoDevice::Get().Open(url_);
    } else {
        refused_ = true;
    }
}

void VideoPlayer::Play() {
    if (ended_) Seek(0);
    Prepare();
    playing_ = true;
}

void VideoPlayer::Pause() {
    playing_ = false;
    if (voice_) voice_->Set({.paused = true});
}

void VideoPlayer::Stop() {
    stream_.reset();
    voice_.reset();
    time_ = length_ = 0;
    refused_ = prepared_ = playing_ = ended_ = false;
}

void VideoPlayer::Seek(double seconds) {
    if (std::isinf(length_) || !std::isfinite(seconds)) return;
    time_ = std::max(0.0, seconds);
    ended_ = false;
    // Until the length is known the time is only noted; BecomePrepared seeks there later.
    if (!prepared_) return;
    time_ = std::min(time_, length_);
    voice_.reset();
    stream_->Seek(time_);
}

void VideoPlayer::ClearToBlack() { targetTexture->Edit() = Bitmap::Filled(16, 9, Colour::black); }

void VideoPlayer::OnFrame() {
    if (refused_) return Fail("only http and https addresses are played");
    if (!stream_) return;
    const VideoStream::Status status = stream_->CurrentStatus();
    if (!status.error.empty()) return Fail(status.error);
    if (!status.prepared) return;
    if (!prepared_) return BecomePrepared(status.length);
    if (playing_) Advance(status);
}

void VideoPlayer::BecomePrepared(double length) {
    prepared_ = true;
    length_ = length;
    // Takes the noted start out first, since Seek ignores a live broadcast and its time must then
    // stay 0.
    if (const double start = std::exchange(time_, 0); start > 0) Seek(start);
    playing_ |= playWhenPrepared;
    OnPrepared.Raise(*this);
}

void VideoPlayer::Advance(const VideoStream::Status& status) {
    // Goes no further than the data and never back: from 5.0 with a frame of 0.1 and data until
    // 5.04, it stops at 5.04.
    time_ = std::max(time_, std::min({time_ + Time::UnscaledDelta(), status.readyUntil, length_}));
    if (auto picture = stream_->PictureAt(time_)) targetTexture->Edit() = std::move(*picture);
    FeedSound();
    // The data may end a little before the stated length, so running out of a complete stream also
    // counts as the end.
    if (time_ < length_ && !(status.complete && time_ >= status.readyUntil)) return;

    if (loop) {
        Seek(0);
    } else {
        voice_.reset();
        playing_ = false;
        ended_ = true;
    }
    // Raised last, so that a handler can start the player again without being undone.
    OnEnded.Raise(*this);
}

/// The picture's clock leads, so that it stays true on a muted client. Sound that has strayed from it is
/// dropped, and starts again with the next chunk that is due.
void VideoPlayer::FeedSound() {
    if (!audioSource) return voice_.reset();
    Mix mix = audioSource->CurrentMix();
    // A paused or disabled source is muted instead, so its sound keeps moving with the picture.
    mix = {.gain = mix.paused || !audioSource->IsActiveAndEnabled() ? 0 : mix.gain, .pan = mix.pan};

    if (voice_) {
        // Sound queued until 6.4 with 0.4 seconds left is now heard at 6.0; with the picture at
        // 6.3 it has strayed too far.
        const double heard = soundQueuedUntil_ - voice_->QueuedSeconds();
        if (voice_->HasEnded() || std::abs(heard - time_) > soundTolerance) voice_.reset();
    }
    // Without a voice only sound that is already due is taken; once one is open, the same loop
    // queues ahead.
    while (const std::optional<SoundChunk> chunk = stream_->TakeSound(time_ + (voice_ ? soundLead : 0))) {
        if (!voice_) voice_ = SoundDevice::Get().OpenStream(mix);
        voice_->Queue(chunk->samples);
        soundQueuedUntil_ = chunk->end;
    }
    if (voice_) voice_->Set(mix);
}

void VideoPlayer::Fail(const std::string& reason) {
    Log::Warning("Cannot play the video '{}': {}", clip_.empty() ? url_ : clip_, reason);
    Stop();
    OnError.Raise(reason);
}

}  // namespace qs
