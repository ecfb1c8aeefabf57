#pragma once

#include <deque>

#include "engine/video/VideoDevice.h"
#include "engine/video/desktop/VideoInput.h"

namespace qs {

/// Turns an input into pictures and sound, on a worker. Sound is decoded as it is read; pictures stay packed
/// until they are asked for, since a second of them would fill a hundred megabytes.
class VideoDecoder {
public:
    VideoDecoder(const std::string& source, std::function<bool()> abandoned);

    double Length() const { return input_.Length(); }

    /// False when the source can only be read forwards.
    bool Seek(double time);

    /// Reads one packet, and gives the sound in it.
    std::vector<SoundChunk> Read();
    bool HasReadAll() const { return readAll_; }
    double ReadUntil() const { return readUntil_; }
    std::size_t PackedPictures() const { return packed_.size(); }

    /// Decodes the next picture and gives its time; nothing when more must be read first, or at the end.
    std::optional<double> NextPicture();
    double PictureSeconds() const { return pictureSeconds_; }

    /// That picture, made smaller if it is over 1280 pixels along a side.
    Bitmap ConvertPicture();

private:
    SoundChunk ConvertSound(const AVFrame& frame);

    VideoInput input_;
    av::Owned<AVCodecContext> pictureCodec_;
    av::Owned<AVCodecContext> soundCodec_;
    av::Owned<SwsContext> scaler_;
    av::Owned<SwrContext> resampler_{swr_alloc()};
    av::Owned<AVFrame> picture_{av_frame_alloc()};
    std::deque<av::Owned<AVPacket>> packed_;
    double pictureSeconds_ = 0.04;
    double pictureTime_ = 0;
    double soundTime_ = 0;
    double readUntil_ = 0;
    bool readAll_ = false;
};

}  // namespace qs
