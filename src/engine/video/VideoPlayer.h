#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/render/Texture.h"
#include "engine/video/VideoClip.h"
#include "engine/video/VideoDevice.h"

namespace qs {

/// Plays a clip, an mp4 address or an HLS address into a texture, in unscaled time. Disabling it stops it.
class VideoPlayer : public Component {
public:
    /// Show this on a screen or in an image. It starts black, and takes on the video's size.
    TexturePtr targetTexture = std::make_shared<Texture>(Bitmap::Filled(16, 9, Colour::black));
    Ref<AudioSource> audioSource;  ///< Gives the sound its volume and place; silent without one.
    bool loop = false;
    bool playWhenPrepared = false;

    Event<VideoPlayer&> OnPrepared;
    Event<VideoPlayer&> OnEnded;        ///< Also each time it loops.
    Event<const std::string&> OnError;  ///< It has stopped, and logged a warning.

    /// Each goes back to the start, unless that very video is playing. A player that was playing goes on with
    /// the new one. An address that is not http or https fails when it is prepared.
    void SetUrl(const std::string& url) { SetSource(url, {}); }
    void SetClip(const VideoClip& clip) { SetSource({}, clip.name); }
    const std::string& CurrentUrl() const { return url_; }

    /// Opens the video without showing it.
    void Prepare();
    bool IsPrepared() const { return prepared_; }

    /// Prepares first if need be; after the end, starts again.
    void Play();
    void Pause();
    /// Closes the video and goes back to its start. The last picture stays.
    void Stop();
    /// From Play on, also while it waits for data.
    bool IsPlaying() const { return playing_; }

    /// Before it is prepared, this is where it will begin. A live broadcast ignores it.
    void Seek(double seconds);
    double PlaybackTime() const { return time_; }
    /// Seconds; 0 until prepared, and infinite for a live broadcast.
    double Length() const { return length_; }

    void ClearToBlack();

private:
    void OnFrame() override;
    void OnDisable() override { Stop(); }
    void OnDestroy() override { Stop(); }

    void SetSource(const std::string& url, const std::string& clip);
    void BecomePrepared(double length);
    void Advance(const VideoStream::Status& status);
    void FeedSound();
    void Fail(const std::string& reason);

    std::string url_;
    std::string clip_;
    std::unique_ptr<VideoStream> stream_;
    std::unique_ptr<StreamVoice> voice_;
    double soundQueuedUntil_ = 0;
    double time_ = 0;
    double length_ = 0;
    bool refused_ = false;  ///< Reported in the next frame, like any other failure.
    bool prepared_ = false;
    bool playing_ = false;
    bool ended_ = false;
};

}  // namespace qs
