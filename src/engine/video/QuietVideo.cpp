/*
 * Stands in for a video device by answering from fixed values: Open records the source and returns
 * a stream whose status never changes.
 */
#include "engine/video/QuietVideo.h"

#include "engine/device/DeviceOr.h"

namespace qs {
namespace {

class QuietStream : public VideoStream {
public:
    explicit QuietStream(Status status) : status_(std::move(status)) {}

    Status CurrentStatus() override { return status_; }
    void Seek(double) override { shown_ = false; }
    std::optional<SoundChunk> TakeSound(double) override { return {}; }
    std::optional<Bitmap> PictureAt(double) override {
        // Gives the picture once, and again only after a Seek.
        if (std::exchange(shown_, true)) return {};
        return Bitmap::Filled(16, 9, QuietVideo::picture);
    }

private:
    Status status_;
    bool shown_ = false;
};

}  // namespace

VideoDevice& VideoDevice::Get() { return DeviceOr<VideoDevice, QuietVideo>(); }

std::unique_ptr<VideoStream> QuietVideo::Open(const std::string& source) {
    opened.push_back(source);
    // Takes failure and length as they are now; changing them later leaves this stream alone.
    return std::make_unique<QuietStream>(VideoStream::Status{
        .prepared = true, .error = failure, .length = length, .readyUntil = length, .complete = true});
}

}  // namespace qs
