/*
 * Turns OGG Vorbis bytes into 16-bit samples and back, all in memory. Decoding pulls bytes through
 * a read callback that eats a view from its front, and gathers samples block by block until the
 * stream ends or a limit rejects it. Encoding writes the headers as the writer is built, then
 * feeds it frames, moving each finished page into one string. A last write of no frames must come
 * before that string is taken, or the tail is missing.
 */
#include "engine/audio/desktop/Ogg.h"

#include <array>
#include <cstring>

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisenc.h>
#include <vorbis/vorbisfile.h>

namespace qs {
namespace {

// Counts samples over all channels: stereo at 48000 Hz reaches it after 120,000,000 / 2 / 48000 =
// 1250 seconds.
constexpr std::size_t mostSamples = 120'000'000;

// Stands in for fread: copies what is left when less remains than was asked for, and returns 0 at
// the end, which Vorbis takes as the end of the file.
std::size_t ReadBytes(void* to, std::size_t size, std::size_t count, void* from) {
    auto& rest = *static_cast<std::string_view*>(from);
    const std::size_t copied = rest.copy(static_cast<char*>(to), size * count);
    rest.remove_prefix(copied);
    return copied / size;
}

class OggWriter {
public:
    OggWriter(int channels, int sampleRate) {
        vorbis_info_init(&info_);
        if (vorbis_encode_init_vbr(&info_, channels, sampleRate, 0.3F) != 0) {
            // The destructor does not run when the constructor throws, so the one thing set up so
            // far is cleared here.
            vorbis_info_clear(&info_);
            throw std::invalid_argument("Vorbis cannot encode that sample rate or channel count");
        }
        vorbis_analysis_init(&encoder_, &info_);
        vorbis_block_init(&encoder_, &block_);
        ogg_stream_init(&stream_, 1);

        vorbis_comment noComment{};
        std::array<ogg_packet, 3> headers;
        vorbis_analysis_headerout(&encoder_, &noComment, &headers[0], &headers[1], &headers[2]);
        for (ogg_packet& header : headers) ogg_stream_packetin(&stream_, &header);
        // A flush, not a pageout, because Vorbis audio must begin on a fresh page after the
        // headers.
        TakePages(ogg_stream_flush);
    }
    OggWriter(const OggWriter&) = delete;
    ~OggWriter() {
        // The encoder state points into info_, so info_ goes last.
        ogg_stream_clear(&stream_);
        vorbis_block_clear(&block_);
        vorbis_dsp_clear(&encoder_);
        vorbis_info_clear(&info_);
    }

    /// No frames end the file.
    void Write(const std::int16_t* samples, int frames) {
        float** channels = vorbis_analysis_buffer(&encoder_, frames);
        // Splits interleaved samples by channel: in stereo, sample 5 becomes frame 2 of channel 1.
        // With no frames the loop never reads the null pointer.
        for (int i = 0; i < frames * info_.channels; ++i)
            channels[i % info_.channels][i / info_.channels] = float(samples[i]) / 32768;
        vorbis_analysis_wrote(&encoder_, frames);
        // The encoder gathers frames into blocks of its own size, so one write may give no packet
        // or several.
        while (vorbis_analysis_blockout(&encoder_, &block_) == 1) {
            vorbis_analysis(&block_, nullptr);
            vorbis_bitrate_addblock(&block_);
            for (ogg_packet packet; vorbis_bitrate_flushpacket(&encoder_, &packet) == 1;)
                ogg_stream_packetin(&stream_, &packet);
        }
        TakePages(frames == 0 ? ogg_stream_flush : ogg_stream_pageout);
    }

    std::string bytes;

private:
    void TakePages(int (*next)(ogg_stream_state*, ogg_page*)) {
        // A page points into memory of the stream, so it is copied before the next one is asked
        // for.
        for (ogg_page page; next(&stream_, &page) != 0;) {
            bytes.append(page.header, page.header + page.header_len);
            bytes.append(page.body, page.body + page.body_len);
        }
    }

    vorbis_info info_;
    vorbis_dsp_state encoder_;
    vorbis_block block_;
    ogg_stream_state stream_;
};

}  // namespace

AudioClipPtr DecodeOgg(std::string name, std::string_view ogg) {
    OggVorbis_File file;
    if (ov_open_callbacks(&ogg, &file, nullptr, 0, {.read_func = ReadBytes}) != 0) return nullptr;
    const std::unique_ptr<OggVorbis_File, decltype(&ov_clear)> closer(&file, ov_clear);

    AudioClip clip{.name = std::move(name),
                   .sampleRate = int(ov_info(&file, -1)->rate),
                   .channels = ov_info(&file, -1)->channels};
    std::array<std::int16_t, 8192> block;
    int section = 0;
    // A chained file may change its format, so only its first section is read.
    for (long size; (size = ov_read(&file, reinterpret_cast<char*>(block.data()), sizeof block, 0, 2, 1,
                                    &section)) > 0 &&
                    section == 0;) {
        // ov_read counts bytes, and each sample has two.
        clip.samples.insert(clip.samples.end(), block.begin(), block.begin() + size / 2);
        if (clip.samples.size() > mostSamples) return nullptr;
    }
    if (clip.channels > 2 || clip.samples.empty()) return nullptr;
    clip.seconds = float(clip.samples.size()) / float(clip.channels) / float(clip.sampleRate);
    return std::make_shared<AudioClip>(std::move(clip));
}

std::string EncodeOgg(const AudioClip& clip) {
    constexpr int blockFrames = 4096;
    OggWriter writer(clip.channels, clip.sampleRate);
    const int frames = int(clip.samples.size()) / clip.channels;
    for (int start = 0; start < frames; start += blockFrames)
        writer.Write(clip.samples.data() + std::ptrdiff_t{start} * clip.channels,
                     std::min(blockFrames, frames - start));
    writer.Write(nullptr, 0);
    // A member is not moved out by a plain return, so the move is spelled out.
    return std::move(writer.bytes);
}

}  // namespace qs
