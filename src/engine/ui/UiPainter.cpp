/*
 * Appends vertices, indices and batches to a draw list for boxes, pictures, outlines, shadows,
 * arcs and glyphs. Begin sets the space, opacity and clip that later calls rely on. A shape first
 * picks its batch through Use or UsePlain, then adds geometry, because AddTriangle counts its
 * indices into the last batch. Rounded shapes all go through Contours, which joins rings of
 * differing opacity. Sizes come in local units and are divided by scale_ where a length in pixels
 * is meant.
 */
#include "engine/ui/UiPainter.h"

#include "engine/core/Peer.h"

namespace qs {
namespace {

// A glyph shown larger than this is rasterised at 256 and stretched.
constexpr int largestGlyph = 256;

/// Text in the world is seen from any distance, so it is kept at one size with mipmaps.
constexpr int worldGlyphSize = 64;

Vector2 Rounded(Vector2 point) { return {std::round(point.x), std::round(point.y)}; }

}  // namespace

void UiPainter::Begin(const Affine2& toCanvas, float alpha, std::optional<Rect> clip) {
    toCanvas_ = toCanvas;
    alpha_ = alpha;
    clip_ = clip;
    // The longer axis counts as the scale. The lower limit keeps the divisions by scale_ finite
    // when something is shrunk to nothing.
    scale_ = std::max({toCanvas.xAxis.Length(), toCanvas.yAxis.Length(), 1e-4F});
    const float slack = scale_ * 1e-3F;
    onPixels_ = !inWorld_ && std::abs(toCanvas.xAxis.x - scale_) < slack &&
                std::abs(toCanvas.yAxis.y - scale_) < slack && std::abs(toCanvas.xAxis.y) < slack;
}

// The clip is kept in canvas space as an upright rectangle, so a turned box clips to the box
// around it.
void UiPainter::ClipTo(Rect box) {
    clip_ = clip_ ? Intersection(*clip_, toCanvas_.Around(box)) : toCanvas_.Around(box);
    // An inside-out result becomes one fixed empty rectangle, so that Use sees such clips as
    // equal.
    if (!HasArea(*clip_)) clip_ = Rect{};
}

void UiPainter::Use(const TexturePtr& texture) {
    auto& batches = list_.batches;
    // Drawing on with the same texture and clip extends the last batch; otherwise a new one starts
    // at the current end of the indices.
    if (!batches.empty() && batches.back().texture == texture && batches.back().clip == clip_) return;
    batches.push_back({texture, clip_, std::uint32_t(list_.indices.size())});
}

void UiPainter::UsePlain(Rect box) {
    // Sampling a texture over a large area costs more than another batch does.
    const bool isLarge = !inWorld_ && box.Size().x * box.Size().y * scale_ * scale_ > 40'000;
    // The limit equals 200 by 200 pixels. Smaller shapes use the atlas, whose white spot lets them
    // share a batch with glyphs; a null texture stands for none. An empty box, as Outline and Arc
    // pass, always gets the atlas.
    Use(isLarge ? nullptr : atlas_.LatestPage());
}

void UiPainter::AddVertex(Vector2 position, Vector2 uv, Colour colour) {
    list_.vertices.push_back({position, uv, colour.WithAlpha(Clamp01(colour.a * alpha_))});
}

void UiPainter::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    for (const std::uint32_t index : {a, b, c}) list_.indices.push_back(index);
    list_.batches.back().indexCount += 3;
}

void UiPainter::AddQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    AddTriangle(a, b, c);
    AddTriangle(a, c, d);
}

Rect UiPainter::Snapped(Rect box) const {
    if (!onPixels_) return box;
    const Vector2 min = toCanvas_.Unapply(Rounded(toCanvas_.Apply(box.min)));
    // The size is rounded apart from the position, so equal boxes stay equal wherever they lie. At
    // scale 1, a box from 10.4 to 20.8 becomes 10 to 20, where rounding both edges would give 10
    // to 21. Thin boxes keep at least one pixel.
    const Vector2 pixels = Rounded(box.Size() * scale_);
    return {min, min + Vector2{std::max(pixels.x, 1.0F), std::max(pixels.y, 1.0F)} / scale_};
}

// Makes one ring of points per contour and joins each to the next. The contours must run from the
// innermost to the outermost and have equal point counts, as the joining relies on both.
void UiPainter::Contours(Rect box, float radius, Colour colour, std::initializer_list<Contour> contours,
                         bool filled) {
    const Vector2 half = box.Size() / 2;
    radius = Clamp(radius, 0, std::min(half.x, half.y));
    // Larger corners get more steps, judged by the last contour less one pixel. A radius of 10 at
    // scale 2 with Box's contours reaches 20 pixels, and sqrt(20) * 1.3 = 5.8 gives 5 steps, so 24
    // points to a ring. The limit of 16 fits the 17 places in quarter.
    const float reach = (radius + std::max(std::rbegin(contours)->outset - 1 / scale_, 0.0F)) * scale_;
    const int steps = std::clamp(int(std::sqrt(reach) * 1.3F), 1, 16);
    const auto count = std::uint32_t(4 * (steps + 1));

    std::array<Vector2, 17> quarter;
    for (int i = 0; i <= steps; ++i) {
        const float angle = pi / 2 * float(i) / float(steps);
        quarter[i] = {std::cos(angle), std::sin(angle)};
    }

    const std::uint32_t first = NextIndex();
    for (const Contour& contour : contours) {
        // A contour further in than the radius gets square corners and a shorter straight part:
        // with half 20, radius 4 and outset -6, corner is 0 and straight 14.
        const float corner = std::max(radius + contour.outset, 0.0F);
        const Vector2 straight{std::max(half.x + contour.outset - corner, 0.0F),
                               std::max(half.y + contour.outset - corner, 0.0F)};
        const Vector2 centre = box.Centre() - Vector2{0, contour.drop};
        for (const Vector2 side : {Vector2{1, 1}, Vector2{-1, 1}, Vector2{-1, -1}, Vector2{1, -1}}) {
            for (int i = 0; i <= steps; ++i) {
                // Two of the four corners are mirror images, so their quarter is read backwards to
                // keep the ring running one way round.
                const Vector2 point =
                    centre + qs::Scale(side, straight + quarter[side.x == side.y ? i : steps - i] * corner);
                Vector2 uv = GlyphAtlas::whiteUv;
                if (pictureSpan_) {
                    uv = {InverseLerp(pictureSpan_->min.x, pictureSpan_->max.x, point.x),
                          InverseLerp(pictureSpan_->min.y, pictureSpan_->max.y, point.y)};
                }
                AddVertex(toCanvas_.Apply(point), uv, colour.WithAlpha(colour.a * contour.opacity));
            }
        }
    }

    // Bands across the shape, as long thin triangles of a fan are slow to rasterise.
    for (std::uint32_t i = 0; filled && i + 1 < count / 2; ++i) {
        // Counts from the left end of the top edge. With 24 points, at(0) is point 6 and at(23) is
        // point 5, the right end of that edge, so each band pairs a step down the left with one
        // down the right.
        const auto at = [&](std::uint32_t fromTop) { return first + (fromTop + count / 4) % count; };
        AddQuad(at(i), at(i + 1), at(count - 2 - i), at(count - 1 - i));
    }
    for (std::uint32_t inner = first; inner + count < NextIndex(); inner += count) {
        for (std::uint32_t i = 0; i < count; ++i) {
            const std::uint32_t next = (i + 1) % count;
            AddQuad(inner + i, inner + count + i, inner + count + next, inner + next);
        }
    }
}

void UiPainter::Box(Rect box, float radius, Colour colour) {
    if (colour.a <= 0 || !HasArea(box)) return;
    UsePlain(box);
    Contours(Snapped(box), radius, colour, {{-0.5F / scale_, 1}, {0.5F / scale_, 0}}, true);
}

void UiPainter::Picture(Rect box, float radius, Colour colour, const TexturePtr& texture, Rect whole) {
    if (colour.a <= 0 || !HasArea(box)) return;
    Use(texture);
    // Set only for this call, as Contours would otherwise give later plain shapes picture
    // coordinates instead of the white spot.
    pictureSpan_ = Snapped(whole);
    Contours(Snapped(box), radius, colour, {{-0.5F / scale_, 1}, {0.5F / scale_, 0}}, true);
    pictureSpan_.reset();
}

void UiPainter::Outline(Rect box, float radius, float width, Colour colour) {
    if (colour.a <= 0 || width <= 0 || !HasArea(box)) return;
    UsePlain({});
    const float fringe = 0.5F / scale_;
    // Never thinner than one pixel, and whole pixels when upright: at scale 2, a width of 1.2 is
    // 2.4 pixels, so 2, which is 1 unit. The line grows inwards from the edge of the box.
    width = std::max(onPixels_ ? std::round(width * scale_) : width * scale_, 1.0F) / scale_;
    Contours(Snapped(box), radius, colour,
             {{-width - fringe, 0}, {fringe - width, 1}, {-fringe, 1}, {fringe, 0}}, false);
}

void UiPainter::Shadow(Rect box, float radius, float blur, float opacity) {
    if (blur <= 0 || opacity <= 0 || !HasArea(box)) return;
    UsePlain(box);
    // Being in part under the box, the shadow of a fading box must fade sooner.
    const Colour colour = Colour::Hex(0x0C1028).WithAlpha(0.16F * opacity * alpha_);
    // The first ring sits a pixel inside the edge, so no gap shows beside the box. The drop shifts
    // the outermost ring: a blur of 10 reaches 6 above the box and 14 below. The opacity in colour
    // already holds alpha_, and AddVertex multiplies by it again, so half alpha leaves a quarter
    // of the shadow.
    Contours(Snapped(box), radius, colour,
             {{-1 / scale_, 1},
              {blur * 0.22F, 0.55F, blur * 0.14F},
              {blur * 0.55F, 0.17F, blur * 0.3F},
              {blur, 0, blur * 0.4F}},
             false);
}

void UiPainter::Arc(Vector2 centre, float radius, float width, float share, Colour colour) {
    if (colour.a <= 0 || share <= 0 || radius <= 0) return;
    UsePlain({});
    const float fringe = 0.5F / scale_;
    const float hole = std::max(radius - width, 0.0F);
    // Here outset is the distance from the centre. When the width fills the radius, hole is 0 and
    // the innermost ring stays opaque, giving a solid wedge.
    const Contour rings[] = {{std::max(hole - fringe, 0.0F), hole > 0 ? 0.0F : 1.0F},
                             {hole + fringe, 1},
                             {radius - fringe, 1},
                             {radius + fringe, 0}};
    const int steps = std::max(int(share * 64), 1);
    for (int i = 0; i <= steps; ++i) {
        const float angle = 2 * pi * share * float(i) / float(steps);
        const std::uint32_t first = NextIndex();
        for (const Contour& ring : rings) {
            const Vector2 point = centre + Vector2{std::sin(angle), std::cos(angle)} * ring.outset;
            AddVertex(toCanvas_.Apply(point), GlyphAtlas::whiteUv, colour.WithAlpha(colour.a * ring.opacity));
        }
        // Joins this spoke of four points to the one before, whose matching points lie four places
        // back; the first spoke has none to join.
        for (std::uint32_t v = first; i > 0 && v < first + 3; ++v) AddQuad(v - 4, v - 3, v + 1, v);
    }
}

void UiPainter::Glyph(Fonts::GlyphId glyph, Vector2 pen, float size, float rasterScale, Colour colour) {
    const int pixelSize =
        inWorld_ ? worldGlyphSize : std::clamp(int(std::lround(size * rasterScale)), 4, largestGlyph);
    // Sharp only if the rasterised size is about the size shown; rasterScale may differ from
    // scale_, and then the glyph is stretched.
    const bool sharp = onPixels_ && std::abs(size * scale_ - float(pixelSize)) <= 0.51F;

    Affine2 place = toCanvas_ * Affine2{{size / float(pixelSize), 0}, {0, size / float(pixelSize)}, pen};
    int shiftStep = 0;
    if (sharp) {
        // Rounding in steps before taking the whole part lets it carry over. If shiftSteps were 4,
        // x = 10.3 would give pixel 10 with shift 1, and 10.9 pixel 11 with shift 0. The new place
        // has no scaling, so glyph pixels land on screen pixels.
        const float steps = std::round(place.origin.x * GlyphAtlas::shiftSteps);
        const float whole = std::floor(steps / GlyphAtlas::shiftSteps);
        shiftStep = std::clamp(int(steps - whole * GlyphAtlas::shiftSteps), 0, GlyphAtlas::shiftSteps - 1);
        place = {.origin = {whole, std::round(place.origin.y)}};
    }

    const GlyphAtlas::Entry& entry = atlas_.Find(glyph, pixelSize, shiftStep);
    if (!entry.page) return;
    Use(entry.page);
    // A glyph with colours of its own takes only the opacity.
    if (entry.coloured) colour = Colour::white.WithAlpha(colour.a);
    const std::uint32_t first = NextIndex();
    for (const Vector2 corner : {Vector2{0, 0}, Vector2{1, 0}, Vector2{1, 1}, Vector2{0, 1}}) {
        AddVertex(place.Apply(entry.pixels.min + qs::Scale(entry.pixels.Size(), corner)),
                  entry.uv.min + qs::Scale(entry.uv.Size(), corner), colour);
    }
    AddQuad(first, first + 1, first + 2, first + 3);
}

// Draws the icon in a centred square as wide as the box's shorter side; an unknown name or an
// empty box draws nothing.
void UiPainter::Icon(const std::string& name, Rect box, float rasterScale, Colour colour) {
    const auto glyph = Device<Fonts>()->Icon(name);
    const float size = std::min(box.Size().x, box.Size().y);
    if (!glyph || size <= 0) return;
    const Vector2 half{size / 2, size / 2};
    Glyph(*glyph, Snapped({box.Centre() - half, box.Centre() + half}).min, size, rasterScale, colour);
}

}  // namespace qs
