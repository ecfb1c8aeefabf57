#pragma once

#include <functional>
#include <string>

#include "engine/video/desktop/Av.h"

namespace qs {

/// An open mp4 or HLS source that gives packets. Every operation may wait for the network, and throws when it
/// fails. From a web address nothing but http and https is ever opened.
class VideoInput {
public:
    /// `abandoned` is asked while it waits, and ends the wait.
    VideoInput(const std::string& source, std::function<bool()> abandoned);
    VideoInput(const VideoInput&) = delete;

    AVStream* pictures = nullptr;
    AVStream* sound = nullptr;  ///< Null for a silent video.

    /// Seconds; infinite for a live broadcast.
    double Length() const;

    /// A time stamp of that stream as seconds from the video's start.
    double Seconds(const AVStream& stream, std::int64_t stamp) const;

    /// Goes to a key picture at or before that time. False when the source can only be read forwards.
    bool Seek(double time);

    /// Null at the end.
    av::Owned<AVPacket> Read();

private:
    static int OpenOnTheWeb(AVFormatContext* format, AVIOContext** io, const char* url, int flags,
                            AVDictionary** options);
    double StartTime() const;

    std::function<bool()> abandoned_;
    av::Owned<AVFormatContext> format_;
};

}  // namespace qs
