#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <vector>

#include "engine/render/Bitmap.h"

namespace qs {

/// Encodes pictures and mono sound as H.264 and AAC, once, into one or more files. Throws when it cannot.
class VideoWriter {
public:
    struct Options {
        int width = 0;  ///< Both even.
        int height = 0;
        int picturesPerSecond = 0;
        int sampleRate = 0;
    };

    /// A name that ends in .m3u8 makes an HLS playlist with its segments beside it; any other an mp4 that can
    /// be played while it downloads.
    VideoWriter(const std::vector<std::filesystem::path>& files, Options options);
    ~VideoWriter();

    /// The next picture, and the sound that goes with it.
    void Write(const Bitmap& picture, std::span<const std::int16_t> sound);

    /// The files are not whole before this.
    void Finish();

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace qs
