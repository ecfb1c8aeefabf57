#pragma once

#include "engine/video/VideoDevice.h"

namespace qs {

/// Reads nothing: every video is prepared in the next frame and shows one plain colour, without sound.
struct QuietVideo : VideoDevice {
    static constexpr Colour picture = Colour::Hex(0x3366CC);

    double length = 8;    ///< Seconds, of the videos opened from now on.
    std::string failure;  ///< When set, those fail with it.
    std::vector<std::string> opened;

    std::unique_ptr<VideoStream> Open(const std::string& source) override;
};

}  // namespace qs
