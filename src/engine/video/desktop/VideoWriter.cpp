/*
 * Encodes pictures and sound once and writes the same packets to each output file. The constructor
 * opens both encoders first, because the outputs copy their settings, and then writes the headers.
 * Write converts a picture and collects samples into blocks of the size the sound encoder wants;
 * Encode passes a frame to its encoder and copies whatever comes out to the outputs. Finish has to
 * come last: it empties the encoders and then completes and closes the files.
 */
#include "engine/video/desktop/VideoWriter.h"

#include "engine/video/desktop/Av.h"

namespace qs {
namespace {

constexpr int keySeconds = 5;  // Between key pictures, and so the length of a playlist's segments.

struct CloseOutput {
    void operator()(AVFormatContext* output) const {
        // A playlist's muxer opens its own files and leaves pb null, which avio_closep accepts.
        avio_closep(&output->pb);
        avformat_free_context(output);
    }
};
using Output = std::unique_ptr<AVFormatContext, CloseOutput>;

// One encoder with the frame it is fed from, which is used again each time. The index must match
// the order in which OpenOutput adds the streams, and the frame's pts counts pictures or samples.
struct Track {
    int index = 0;
    av::Owned<AVCodecContext> codec;
    av::Owned<AVFrame> frame{av_frame_alloc()};
};

Track NewTrack(int index, const char* encoder) {
    const AVCodec* kind = avcodec_find_encoder_by_name(encoder);
    if (!kind) av::Check(AVERROR_ENCODER_NOT_FOUND);
    Track track{index, av::Owned<AVCodecContext>(avcodec_alloc_context3(kind))};
    // Puts the codec's settings into the file's header, where mp4 wants them, instead of before
    // each key picture.
    track.codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    track.codec->thread_count = 1;
    track.frame->pts = 0;
    return track;
}

Track PictureTrack(const VideoWriter::Options& options) {
    Track track = NewTrack(0, "libx264");
    AVCodecContext& codec = *track.codec;
    track.frame->width = codec.width = options.width;
    track.frame->height = codec.height = options.height;
    track.frame->format = codec.pix_fmt = AV_PIX_FMT_YUV420P;
    codec.colorspace = AVCOL_SPC_SMPTE170M;
    codec.time_base = {1, options.picturesPerSecond};
    // At 30 pictures a second this is 150. With scene cuts turned off below, key pictures keep to
    // this distance, so segments can be cut every 5 seconds.
    codec.gop_size = keySeconds * options.picturesPerSecond;
    av_opt_set(codec.priv_data, "preset", "superfast", 0);
    av_opt_set(codec.priv_data, "x264-params", "crf=24:bframes=0:scenecut=0", 0);
    av::Check(avcodec_open2(&codec, nullptr, nullptr));
    av::Check(av_frame_get_buffer(track.frame.get(), 0));
    return track;
}

Track SoundTrack(int sampleRate) {
    Track track = NewTrack(1, "aac");
    AVCodecContext& codec = *track.codec;
    av_channel_layout_default(&codec.ch_layout, 1);
    track.frame->ch_layout = codec.ch_layout;
    track.frame->format = codec.sample_fmt = AV_SAMPLE_FMT_FLTP;
    codec.sample_rate = sampleRate;
    codec.time_base = {1, sampleRate};
    codec.bit_rate = 48'000;
    av_opt_set(codec.priv_data, "aac_coder", "fast", 0);
    av::Check(avcodec_open2(&codec, nullptr, nullptr));
    // The encoder tells its frame size only after it is opened, and the buffer is made from it.
    track.frame->nb_samples = codec.frame_size;
    av::Check(av_frame_get_buffer(track.frame.get(), 0));
    return track;
}

Output OpenOutput(const std::filesystem::path& file, const Track& pictures, const Track& sound) {
    std::filesystem::create_directories(file.parent_path());
    const bool isPlaylist = file.extension() == ".m3u8";
    AVFormatContext* format = nullptr;
    av::Check(avformat_alloc_output_context2(&format, nullptr, isPlaylist ? "hls" : "mp4", file.c_str()));
    Output output(format);
    for (const Track* track : {&pictures, &sound}) {
        AVStream* stream = avformat_new_stream(format, nullptr);
        av::Check(avcodec_parameters_from_context(stream->codecpar, track->codec.get()));
        stream->time_base = track->codec->time_base;
    }
    if (isPlaylist) {
        av_opt_set(format->priv_data, "hls_playlist_type", "vod", 0);
        av_opt_set_int(format->priv_data, "hls_time", std::int64_t{keySeconds} * AV_TIME_BASE, 0);
    } else {
        av_opt_set(format->priv_data, "movflags", "faststart", 0);
        av::Check(avio_open(&format->pb, file.c_str(), AVIO_FLAG_WRITE));
    }
    av::Check(avformat_write_header(format, nullptr));
    return output;
}

}  // namespace

struct VideoWriter::State {
    /// Null drains the encoder.
    void Encode(const Track& track, const AVFrame* frame) {
        av::Check(avcodec_send_frame(track.codec.get(), frame));
        const av::Owned<AVPacket> packet(av_packet_alloc());
        while (avcodec_receive_packet(track.codec.get(), packet.get()) == 0) {
            packet->stream_index = track.index;
            // One unit is one picture. The comparison goes by address, so pass the state's own
            // track and not a copy.
            if (&track == &pictures) packet->duration = 1;
            for (const Output& output : outputs) {
                // Writing takes over the packet's reference and rescaling changes its stamps, so
                // each output gets its own.
                const av::Owned<AVPacket> copy(av_packet_clone(packet.get()));
                // Writing the header may have changed a stream's units: from 1/30 to 1/15360,
                // stamp 3 becomes 1536.
                av_packet_rescale_ts(copy.get(), track.codec->time_base,
                                     output->streams[track.index]->time_base);
                av::Check(av_interleaved_write_frame(output.get(), copy.get()));
            }
        }
    }

    Track pictures;
    Track sound;
    av::Owned<SwsContext> converter;
    std::vector<Output> outputs;
    std::vector<float> unsent;  ///< Sound that does not fill one of the encoder's frames yet.
};

VideoWriter::VideoWriter(const std::vector<std::filesystem::path>& files, Options options) {
    av::SilenceLog();
    state_ = std::make_unique<State>(State{PictureTrack(options), SoundTrack(options.sampleRate)});
    state_->converter.reset(sws_getContext(options.width, options.height, AV_PIX_FMT_RGBA, options.width,
                                           options.height, AV_PIX_FMT_YUV420P, SWS_FAST_BILINEAR, nullptr,
                                           nullptr, nullptr));
    for (const auto& file : files)
        state_->outputs.push_back(OpenOutput(file, state_->pictures, state_->sound));
}

VideoWriter::~VideoWriter() = default;

void VideoWriter::Write(const Bitmap& picture, std::span<const std::int16_t> sound) {
    AVFrame& image = *state_->pictures.frame;
    // The encoder may still hold the previous picture's buffer; the frame then gets a new one.
    av::Check(av_frame_make_writable(&image));
    // Bitmaps begin with the bottom row, so reading starts at the last one and steps back. At 640
    // by 360 that is byte 919,040 and a step of -2560.
    const std::uint8_t* topRow[4] = {&picture.rgba[std::size_t(picture.height - 1) * picture.width * 4]};
    const int upwards[4] = {-picture.width * 4};
    sws_scale(state_->converter.get(), topRow, upwards, 0, picture.height, image.data, image.linesize);
    state_->Encode(state_->pictures, &image);
    ++image.pts;

    std::vector<float>& unsent = state_->unsent;
    for (const std::int16_t sample : sound) unsent.push_back(float(sample) / 32768);
    AVFrame& block = *state_->sound.frame;
    // With 1470 samples a picture and blocks of 1024, 446 are left after the first picture and 892
    // after the second; the third fills two blocks and leaves 314.
    while (std::ssize(unsent) >= block.nb_samples) {
        av::Check(av_frame_make_writable(&block));
        std::copy_n(unsent.begin(), block.nb_samples, reinterpret_cast<float*>(block.data[0]));
        unsent.erase(unsent.begin(), unsent.begin() + block.nb_samples);
        state_->Encode(state_->sound, &block);
        block.pts += block.nb_samples;
    }
}

void VideoWriter::Finish() {
    state_->Encode(state_->pictures, nullptr);
    state_->Encode(state_->sound, nullptr);
    for (const Output& output : state_->outputs) av::Check(av_write_trailer(output.get()));
    state_->outputs.clear();
}

}  // namespace qs
