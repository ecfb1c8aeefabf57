/*
 * Opens a video file or web address through FFmpeg and hands out its packets one at a time. The
 * constructor picks one picture stream and, if there is one, a sound stream, and has the rest
 * discarded. Stamps count in each stream's own units and may not begin at zero, so Seconds and
 * Seek convert in opposite directions with the same start time.
 */
#include "engine/video/desktop/VideoInput.h"

#include "engine/core/Maths.h"
#include "engine/web/Url.h"

namespace qs {

VideoInput::VideoInput(const std::string& source, std::function<bool()> abandoned)
    : abandoned_(std::move(abandoned)) {
    av::SilenceLog();
    const bool onTheWeb = !source.starts_with('/');
    AVFormatContext* format = avformat_alloc_context();
    // FFmpeg keeps this object's address for its waits, so the object must stay where it is.
    format->interrupt_callback = {
        [](void* self) { return int(static_cast<VideoInput*>(self)->abandoned_()); }, this};
    format->format_whitelist = av_strdup("mov,hls,mpegts,aac,mp3,webvtt");
    format->protocol_whitelist = av_strdup(onTheWeb ? "http,https,tcp,tls,httpproxy,crypto" : "file");
    if (onTheWeb) format->io_open = OpenOnTheWeb;
    // A failed open frees the context itself, so it gets its owner only afterwards.
    av::Check(avformat_open_input(&format, source.c_str(), nullptr, nullptr));
    format_.reset(format);

    av::Check(avformat_find_stream_info(format, nullptr));
    pictures =
        format->streams[av::Check(av_find_best_stream(format, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0))];
    const int soundIndex = av_find_best_stream(format, AVMEDIA_TYPE_AUDIO, -1, pictures->index, nullptr, 0);
    if (soundIndex >= 0) sound = format->streams[soundIndex];

    // A playlist's other qualities are then not downloaded.
    for (AVStream* stream : std::span(format->streams, format->nb_streams)) {
        if (stream != pictures && stream != sound) stream->discard = AVDISCARD_ALL;
    }
}

/// Every address comes through here: the first, and each that a playlist names.
int VideoInput::OpenOnTheWeb(AVFormatContext* format, AVIOContext** io, const char* url, int flags,
                             AVDictionary** options) {
    constexpr std::string_view encrypted = "crypto+";
    const std::string_view address = url;
    // The prefix is taken off only for the check; the whole address is opened.
    const auto parsed = Url::Parse(address.substr(address.starts_with(encrypted) ? encrypted.size() : 0));
    if (!parsed) return AVERROR(EPERM);

    AVDictionary* chosen = nullptr;
    if (options) av_dict_copy(&chosen, *options, 0);
    av_dict_set(&chosen, "protocol_whitelist", format->protocol_whitelist, 0);
    av_dict_set(&chosen, "tls_verify", "1", 0);
    av_dict_set(&chosen, "rw_timeout", "20000000", 0);  // Microseconds of silence.
    av_dict_set(&chosen, "reconnect", "1", 0);          // A server hangs up on a long pause.
    av_dict_set(&chosen, "reconnect_delay_max", "4", 0);
    if (parsed->IsLoopback()) av_dict_set(&chosen, "http_proxy", "none", 0);
    const int result = avio_open2(io, url, flags, &format->interrupt_callback, &chosen);
    av_dict_free(&chosen);
    return result;
}

double VideoInput::Length() const {
    // An unknown duration is a negative number and so ends up as infinity too.
    return format_->duration > 0 ? double(format_->duration) / AV_TIME_BASE
                                 : std::numeric_limits<double>::infinity();
}

double VideoInput::StartTime() const {
    return format_->start_time == AV_NOPTS_VALUE ? 0 : double(format_->start_time) / AV_TIME_BASE;
}

double VideoInput::Seconds(const AVStream& stream, std::int64_t stamp) const {
    // With units of 1/90000 and a start at 10 seconds, stamp 990,000 is 11 seconds and gives 1.
    return double(stamp) * av_q2d(stream.time_base) - StartTime();
}

bool VideoInput::Seek(double time) {
    const bool isPlaylist = std::string_view(format_->iformat->name) == "hls";
    // A playlist is not judged by its own file, since seeking in it means opening another segment.
    if (!isPlaylist && !format_->pb->seekable) return false;
    // Rounding up keeps a key picture within reach when its own time is asked for; rounding down
    // could fall one stamp short of it.
    const auto stamp = std::int64_t(std::ceil((time + StartTime()) / av_q2d(pictures->time_base)));
    return av_seek_frame(format_.get(), pictures->index, stamp, AVSEEK_FLAG_BACKWARD) >= 0;
}

av::Owned<AVPacket> VideoInput::Read() {
    av::Owned<AVPacket> packet(av_packet_alloc());
    const int result = av_read_frame(format_.get(), packet.get());
    if (result == AVERROR_EOF) return nullptr;
    av::Check(result);
    return packet;
}

}  // namespace qs
