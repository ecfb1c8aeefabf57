#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Colour.h"

namespace qs {

/// Pixels in memory: 8-bit sRGB with alpha not multiplied in, row by row from the bottom.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    static Bitmap Filled(int width, int height, Colour colour);

    /// Reads JPEG or PNG. Nothing when it is neither, broken, or more than 8192 pixels along a side.
    static std::optional<Bitmap> Decode(std::string_view bytes);

    std::string EncodeJpeg(int quality = 90) const;
    std::string EncodePng() const;

    Colour At(int x, int y) const;
    void Set(int x, int y, Colour colour);
};

}  // namespace qs
