/*
 * Rasterises a glyph the first time it is asked for and packs it into the newest page; later
 * requests get the stored entry. Pages fill from y = 0 in shelves, each as high as its tallest
 * glyph. Trim drops pages and entries together, so references from Find and LatestPage must not be
 * kept across it.
 */
#include "engine/ui/GlyphAtlas.h"

#include "engine/core/Peer.h"

namespace qs {

const GlyphAtlas::Entry& GlyphAtlas::Find(Fonts::GlyphId glyph, int pixelSize, int shiftStep) {
    // The face and the index take 16 bits each at the top. Below them the pixel size sits above 8
    // bits of shift step, so a step over 255 would run into it.
    const auto key =
        std::uint64_t(glyph.face) << 48 | std::uint64_t(glyph.index) << 32 | pixelSize << 8 | shiftStep;
    const auto [entry, isNew] = entries_.try_emplace(key);
    if (isNew)
        entry->second = Pack(Device<Fonts>()->Rasterise(glyph, pixelSize, float(shiftStep) / shiftSteps));
    return entry->second;
}

const TexturePtr& GlyphAtlas::LatestPage() {
    if (pages_.empty()) AddPage();
    return pages_.back();
}

void GlyphAtlas::Trim() {
    if (pages_.size() <= 6) return;
    pages_.clear();
    entries_.clear();
}

void GlyphAtlas::AddPage() {
    // White even where it is transparent, or filtering would give every glyph a dark edge.
    Bitmap pixels = Bitmap::Filled(pageSize, pageSize, Colour::white.WithAlpha(0));
    constexpr int whiteSize = 16;
    for (int i = 0; i < whiteSize * whiteSize; ++i) pixels.Set(i % whiteSize, i / whiteSize, Colour::white);
    pages_.push_back(std::make_shared<Texture>(std::move(pixels)));
    pages_.back()->mipmaps = forWorld_;
    // The first shelf begins beside the white corner and is at least as high, so no glyph covers
    // it.
    x_ = whiteSize;
    y_ = 0;
    shelfHeight_ = whiteSize;
}

GlyphAtlas::Entry GlyphAtlas::Pack(const Fonts::Picture& picture) {
    const Bitmap& source = picture.pixels;
    if (source.rgba.empty()) return {};
    const int border = forWorld_ ? 6 : 2;
    const int width = source.width + 2 * border;
    const int height = source.height + 2 * border;
    // A full shelf is closed and the next starts beyond it with height 0.
    if (!pages_.empty() && x_ + width > pageSize) {
        x_ = 0;
        y_ += std::exchange(shelfHeight_, 0);
    }
    if (pages_.empty() || y_ + height > pageSize) AddPage();

    Bitmap& page = pages_.back()->Edit();
    for (int row = 0; row < source.height; ++row) {
        std::copy_n(&source.rgba[std::size_t(row) * source.width * 4], source.width * 4,
                    &page.rgba[(std::size_t(y_ + border + row) * pageSize + x_ + border) * 4]);
    }

    // The quad takes in half of the border, so that filtering softens the glyph's edge.
    const Vector2 rim = Vector2{1, 1} * (float(border) / 2);
    // A 10 by 12 glyph with border 2 takes 14 by 16 in the page, and its quad covers 12 by 14 of
    // that.
    const Vector2 size = Vector2{float(source.width), float(source.height)} + rim * 2;
    const Vector2 inPage = Vector2{float(x_), float(y_)} + rim;
    const Vector2 fromPen = Vector2{float(picture.left), float(picture.bottom)} - rim;
    x_ += width;
    shelfHeight_ = std::max(shelfHeight_, height);
    return {pages_.back(),
            {inPage / pageSize, (inPage + size) / pageSize},
            {fromPen, fromPen + size},
            picture.coloured};
}

}  // namespace qs
