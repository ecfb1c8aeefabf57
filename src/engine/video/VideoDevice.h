#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/Bitmap.h"

namespace qs {

/// A stretch of a video's sound, as a StreamVoice takes it.
struct SoundChunk {
    double start = 0;
    double end = 0;
    std::vector<std::int16_t> samples;
};

/// One video that is being read. No operation waits, not even destruction. Times are seconds from its start.
class VideoStream {
public:
    struct Status {
        bool prepared = false;
        std::string error;      ///< Once set, nothing more comes.
        double length = 0;      ///< Infinite for a live broadcast.
        double readyUntil = 0;  ///< Playing must wait here for the network or the decoder...
        bool complete = false;  ///< ...unless this says that there is no more.
    };

    virtual ~VideoStream() = default;

    virtual Status CurrentStatus() = 0;
    virtual void Seek(double time) = 0;

    /// Moves the play position, and gives the picture for it when that is a new one.
    virtual std::optional<Bitmap> PictureAt(double time) = 0;

    /// The next sound, when it starts before that time. What the play position has passed is dropped.
    virtual std::optional<SoundChunk> TakeSound(double before) = 0;
};

/// Reads videos. The game uses VideoPlayer instead.
class VideoDevice {
public:
    /// The peer's own, or else its QuietVideo.
    static VideoDevice& Get();

    virtual ~VideoDevice() = default;

    /// `source` is a web address or an absolute path.
    virtual std::unique_ptr<VideoStream> Open(const std::string& source) = 0;
};

}  // namespace qs
