/*
 * Decodes the packets of one input into stereo sound at the voice's sample rate and into bitmaps.
 * Reading a packet decodes sound at once but only queues pictures; asking for the next picture
 * feeds the queue to the codec until one comes out, and converting works on that last decoded
 * picture. So NextPicture must have given a time before ConvertPicture is called. A null entry in
 * the queue marks the end of the source. Seeking empties the codecs and the queue together, since
 * leftovers would belong to the old place.
 */
#include "engine/video/desktop/VideoDecoder.h"

#include "engine/audio/SoundDevice.h"

namespace qs {
namespace {

constexpr double longestSide = 1280;

av::Owned<AVCodecContext> OpenCodec(const AVStream& stream) {
    const AVCodec* kind = avcodec_find_decoder(stream.codecpar->codec_id);
    av::Owned<AVCodecContext> codec(avcodec_alloc_context3(kind));
    av::Check(avcodec_parameters_to_context(codec.get(), stream.codecpar));
    codec->pkt_timebase = stream.time_base;
    // The codec refuses pictures of more than 16,777,216 pixels, which limits the memory that one
    // can take.
    codec->max_pixels = std::int64_t{4096} * 4096;
    codec->thread_count = stream.codecpar->height > 720 ? 3 : 1;
    av::Check(kind ? avcodec_open2(codec.get(), kind, nullptr) : AVERROR_DECODER_NOT_FOUND);
    return codec;
}

}  // namespace

VideoDecoder::VideoDecoder(const std::string& source, std::function<bool()> abandoned)
    : input_(source, std::move(abandoned)), pictureCodec_(OpenCodec(*input_.pictures)) {
    if (input_.sound) soundCodec_ = OpenCodec(*input_.sound);
    // The average rate comes second and so wins if it is known; 30000/1001 gives about 0.0334
    // seconds. With neither, the default stays.
    for (const AVRational rate : {input_.pictures->r_frame_rate, input_.pictures->avg_frame_rate}) {
        if (rate.num > 0 && rate.den > 0) pictureSeconds_ = 1 / av_q2d(rate);
    }
}

bool VideoDecoder::Seek(double time) {
    if (!input_.Seek(time)) return false;
    avcodec_flush_buffers(pictureCodec_.get());
    if (soundCodec_) avcodec_flush_buffers(soundCodec_.get());
    packed_.clear();
    readUntil_ = 0;
    readAll_ = false;
    return true;
}

std::vector<SoundChunk> VideoDecoder::Read() {
    av::Owned<AVPacket> packet = input_.Read();
    if (!packet) {
        readAll_ = true;
        packed_.push_back(nullptr);  // Makes the codec give up the pictures that it holds back.
        return {};
    }

    std::vector<SoundChunk> chunks;
    if (packet->stream_index == input_.pictures->index) {
        // Packets come in decoding order, so a stamp may step back: after 0.12 and then 0.04, with
        // 0.04 seconds a picture, this stays at 0.16.
        if (packet->pts != AV_NOPTS_VALUE)
            readUntil_ =
                std::max(readUntil_, input_.Seconds(*input_.pictures, packet->pts) + pictureSeconds_);
        packed_.push_back(std::move(packet));
    } else if (input_.sound && packet->stream_index == input_.sound->index) {
        // Here and for pictures, a damaged packet costs only itself.
        avcodec_send_packet(soundCodec_.get(), packet.get());
        const av::Owned<AVFrame> frame(av_frame_alloc());
        while (avcodec_receive_frame(soundCodec_.get(), frame.get()) == 0) {
            SoundChunk chunk = ConvertSound(*frame);
            readUntil_ = std::max(readUntil_, chunk.end);
            if (!chunk.samples.empty()) chunks.push_back(std::move(chunk));
        }
    }
    return chunks;
}

SoundChunk VideoDecoder::ConvertSound(const AVFrame& frame) {
    const av::Owned<AVFrame> stereo(av_frame_alloc());
    av_channel_layout_default(&stereo->ch_layout, 2);
    stereo->format = AV_SAMPLE_FMT_S16;
    stereo->sample_rate = StreamVoice::sampleRate;
    if (swr_convert_frame(resampler_.get(), stereo.get(), &frame) < 0) {
        swr_close(resampler_.get());  // The format has changed; the next frame sets it up anew.
        return {};
    }

    if (frame.pts != AV_NOPTS_VALUE) soundTime_ = input_.Seconds(*input_.sound, frame.pts);
    // The exchange gives the old time as the start and stores the end, so a frame without a stamp
    // carries on from there. 1024 samples at 48,000 a second add about 0.021 seconds.
    const double start = std::exchange(soundTime_, soundTime_ + double(frame.nb_samples) / frame.sample_rate);
    const auto* samples = reinterpret_cast<const std::int16_t*>(stereo->data[0]);
    return {start, soundTime_, {samples, samples + std::ptrdiff_t{stereo->nb_samples} * 2}};
}

std::optional<double> VideoDecoder::NextPicture() {
    // Asking before sending means that the codec is not offered a packet while it still has
    // pictures to give.
    while (avcodec_receive_frame(pictureCodec_.get(), picture_.get()) != 0) {
        if (packed_.empty()) return {};
        avcodec_send_packet(pictureCodec_.get(), packed_.front().get());
        packed_.pop_front();
    }
    const std::int64_t stamp = picture_->best_effort_timestamp;
    pictureTime_ =
        stamp == AV_NOPTS_VALUE ? pictureTime_ + pictureSeconds_ : input_.Seconds(*input_.pictures, stamp);
    return pictureTime_;
}

Bitmap VideoDecoder::ConvertPicture() {
    const AVFrame& frame = *picture_;
    // 2560 by 1440 is halved to 1280 by 720. The lower limit of 1 below is for strips: 5000 by 1
    // would otherwise come out with no height.
    const double scale = std::min(1.0, longestSide / std::max(frame.width, frame.height));
    const av::Owned<AVFrame> rgba(av_frame_alloc());
    rgba->width = std::max(1, int(frame.width * scale));
    rgba->height = std::max(1, int(frame.height * scale));
    rgba->format = AV_PIX_FMT_RGBA;
    av::Check(av_frame_get_buffer(rgba.get(), 0));

    // The call either reuses the old scaler or frees it, so the pointer has to give it up first.
    scaler_.reset(sws_getCachedContext(scaler_.release(), frame.width, frame.height,
                                       AVPixelFormat(frame.format), rgba->width, rgba->height,
                                       AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr));
    if (!scaler_) throw std::runtime_error("Its picture format is not supported");
    const int* colours = sws_getCoefficients(frame.colorspace);
    sws_setColorspaceDetails(scaler_.get(), colours, frame.color_range == AVCOL_RANGE_JPEG, colours, 1, 0,
                             1 << 16, 1 << 16);
    sws_scale(scaler_.get(), frame.data, frame.linesize, 0, frame.height, rgba->data, rgba->linesize);

    Bitmap bitmap{rgba->width, rgba->height};
    bitmap.rgba.reserve(std::size_t(bitmap.width) * bitmap.height * 4);
    // A bitmap begins with its bottom row. Rows are copied one by one because the frame may pad
    // them.
    for (int y = bitmap.height - 1; y >= 0; --y) {
        const std::uint8_t* row = rgba->data[0] + std::ptrdiff_t{y} * rgba->linesize[0];
        bitmap.rgba.insert(bitmap.rgba.end(), row, row + std::ptrdiff_t{bitmap.width} * 4);
    }
    return bitmap;
}

}  // namespace qs
