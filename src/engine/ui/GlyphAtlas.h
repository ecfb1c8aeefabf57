#pragma once

#include <unordered_map>
#include <vector>

#include "engine/core/Shapes.h"
#include "engine/render/Texture.h"
#include "engine/ui/Fonts.h"

namespace qs {

/// The glyphs drawn so far, packed into textures. Each page also has a white corner, so that plain shapes
/// and text share one batch.
class GlyphAtlas {
public:
    static constexpr int pageSize = 1024;
    static constexpr int shiftSteps = 3;  ///< Positions within a pixel that a glyph is kept at.
    static constexpr Vector2 whiteUv{8.0F / pageSize, 8.0F / pageSize};

    struct Entry {
        TexturePtr page;  ///< None for a glyph without ink.
        Rect uv;
        Rect pixels;  ///< From the pen.
        bool coloured = false;
    };

    /// An atlas for the world has mipmaps, and room between its glyphs for them.
    explicit GlyphAtlas(bool forWorld) : forWorld_(forWorld) {}

    const Entry& Find(Fonts::GlyphId glyph, int pixelSize, int shiftStep);
    const TexturePtr& LatestPage();

    /// Starts afresh once it has grown large. Only between frames.
    void Trim();

private:
    void AddPage();
    Entry Pack(const Fonts::Picture& picture);

    bool forWorld_;
    std::unordered_map<std::uint64_t, Entry> entries_;
    std::vector<TexturePtr> pages_;
    int x_ = 0;
    int y_ = 0;
    int shelfHeight_ = 0;
};

}  // namespace qs
