#pragma once

#include <string>

#include "engine/core/Vector2.h"
#include "engine/render/Bitmap.h"
#include "engine/ui/Fonts.h"

namespace qs {

/// A line of text or an icon, rasterised once so that any thread can paint it.
struct Lettering {
    /// Both need a current peer with fonts. Sizes are pixels.
    static Lettering Line(const std::string& text, Font font, int size);
    static Lettering Icon(const std::string& name, int size);

    /// Broken at spaces into lines of at most that width.
    static std::vector<Lettering> Paragraph(const std::string& text, Font font, int size, float width);

    std::vector<Fonts::Picture> glyphs;  ///< Placed from the start of the baseline.
    float width = 0;
};

/// One picture of a video while it is painted. Places are pixels from the bottom left.
class Slide {
public:
    static constexpr int width = 640;
    static constexpr int height = 360;

    Slide(Colour bottom, Colour top);

    /// A line with round ends; a disc when both are the same.
    void Capsule(Vector2 centre, float halfLength, float radius, Colour colour);
    void Disc(Vector2 centre, float radius, Colour colour) { Capsule(centre, 0, radius, colour); }
    void Write(const Lettering& lettering, Vector2 baseline, Colour colour);

    const Bitmap& Pixels() const { return pixels_; }

private:
    Bitmap pixels_;
};

}  // namespace qs
