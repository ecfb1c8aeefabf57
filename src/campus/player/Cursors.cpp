/*
 * Paints small pointer pictures in code, pixel by pixel, instead of loading images. PaintCursor
 * starts from a transparent bitmap and passes its painter to the routine for the kind asked for,
 * which lays down shapes from back to front. Later fills cover earlier ones, so the order of calls
 * decides what stays visible.
 */
#include "campus/player/Cursors.h"

#include "engine/ui/Theme.h"

namespace qs {
namespace {

// Shape coordinates below are plain pixel numbers that do not scale with this. The car's outline
// reaches 31 + 2.6 + 1.5 = 35.1, so a smaller size would cut it off.
constexpr int size = 36;

/// A cursor being painted, in pixels from its top left. Every shape is a convex polygon with rounded corners,
/// so one point makes a disc and two make a stroke.
class Painter {
public:
    struct Shape {
        // Three or more corners must run clockwise as seen on screen, or DistanceTo takes the
        // inside for outside.
        std::vector<Vector2> corners;
        // Added outside the corners: a box from x 14 to 28 with radius 5.5 spans 8.5 to 33.5.
        float radius = 0;
    };

    /// Fills the shapes as one, with a dark line around them.
    void Outlined(const std::vector<Shape>& shapes, Colour colour) {
        // The dark pass covers every shape before any colour, so no line shows where shapes
        // overlap.
        Fill(shapes, theme::ink, 1.5F);
        Fill(shapes, colour);
    }

    void Fill(const std::vector<Shape>& shapes, Colour colour, float grown = 0) {
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                float distance = infinity;
                for (const Shape& shape : shapes)
                    distance = std::min(distance, DistanceTo(shape, {float(x) + 0.5F, float(y) + 0.5F}));
                // Edges fade over one pixel: with grown at 1.5, a distance of 1.8 gives a cover of
                // 0.2.
                const float cover = Clamp01(0.5F + grown - distance);
                // Shapes count y downwards from the top, the bitmap's rows the other way.
                const Colour below = picture.At(x, size - 1 - y);
                const float alpha = Lerp(below.a, 1, cover);
                // On a transparent pixel alpha equals cover, so the colour goes in undiluted. The
                // test also keeps alpha above zero for the division.
                if (cover > 0)
                    picture.Set(x, size - 1 - y, Lerp(below, colour, cover / alpha).WithAlpha(alpha));
            }
        }
    }

    Bitmap picture = Bitmap::Filled(size, size, theme::ink.WithAlpha(0));

private:
    static float DistanceTo(const Shape& shape, Vector2 point) {
        float nearest = infinity;
        std::size_t toTheRight = 0;
        for (std::size_t i = 0; i < shape.corners.size(); ++i) {
            const Vector2 edge = shape.corners[(i + 1) % shape.corners.size()] - shape.corners[i];
            const Vector2 offset = point - shape.corners[i];
            const float along = edge == Vector2{} ? 0 : Clamp01(Dot(offset, edge) / edge.SqrLength());
            nearest = std::min(nearest, Distance(offset, edge * along));
            // A single corner has no edge and a stroke's two edges face opposite ways, so neither
            // ever counts as inside.
            toTheRight += edge.x * offset.y - edge.y * offset.x > 0;
        }
        return (toTheRight == shape.corners.size() ? -nearest : nearest) - shape.radius;
    }
};

using Shapes = std::vector<Painter::Shape>;

constexpr Colour sky = Colour::Hex(0xBFE9FF);

void PaintHand(Painter& painter, bool open) {
    const float tips[]{4, open ? 3.5F : 13, open ? 5.0F : 14, open ? 9 : 15.5F};
    Shapes hand{{{{13, 18}, {23, 18}, {22, 25}, {14, 25}}, 3.4F}, {{{5.5F, 17}, {12, 24.5F}}, 2.2F}};
    Shapes gaps;
    for (int finger = 0; finger < 4; ++finger) {
        const float x = 12 + 4.2F * float(finger);
        hand.push_back({{{x, tips[finger]}, {x, 19}}, 2.1F});
        // Neighbouring fingers touch (4.2 apart, radius 2.1) and merge when filled, so these lines
        // part them.
        if (finger > 0) gaps.push_back({{{x - 2.1F, tips[finger] - 0.5F}, {x - 2.1F, 17}}, 0.45F});
    }
    painter.Outlined(hand, open ? theme::gold : Colour::white);
    painter.Fill(gaps, theme::ink);
}

void PaintLens(Painter& painter) {
    painter.Outlined({{{{24, 24}, {31, 31}}, 2.2F}, {{{19, 19}}, 8.5F}}, Colour::white);
    painter.Outlined({{{{19, 19}}, 4.6F}}, sky);
}

void PaintStar(Painter& painter) {
    Shapes points;
    // Zero degrees is up and angles grow clockwise.
    const auto at = [](float degrees, float radius) {
        return Vector2{21 + std::sin(Radians(degrees)) * radius, 22 - std::cos(Radians(degrees)) * radius};
    };
    // A star is not convex, so it is built from five kites that meet at the centre.
    for (float angle = 0; angle < 360; angle += 72)
        points.push_back({{at(angle, 11), at(angle + 36, 5.2F), at(0, 0), at(angle - 36, 5.2F)}, 0.8F});
    painter.Outlined(points, theme::gold);
}

void PaintSpeech(Painter& painter) {
    painter.Outlined(
        {{{{14, 18}, {28, 18}, {28, 22}, {14, 22}}, 5.5F}, {{{14, 25}, {20, 26}, {13, 32}}, 0.6F}},
        Colour::white);
    painter.Fill({{{{15.5F, 20}}, 1.7F}, {{{21, 20}}, 1.7F}, {{{26.5F, 20}}, 1.7F}}, theme::ink);
}

void PaintCar(Painter& painter) {
    painter.Outlined(
        {{{{9, 22}, {31, 22}, {31, 25}, {9, 25}}, 2.6F}, {{{16, 15}, {24, 15}, {27, 21}, {13, 21}}, 2}},
        Colour::Hex(0xEE4B4B));
    painter.Fill({{{{16.5F, 16}, {23.5F, 16}, {25, 19.5F}, {15, 19.5F}}, 0.6F}}, sky);
    painter.Outlined({{{{13, 28}}, 1.9F}, {{{27, 28}}, 1.9F}}, Colour::white);
}

}  // namespace

Bitmap PaintCursor(CursorInteractionTypes kind) {
    using enum CursorInteractionTypes;
    Painter painter;
    switch (kind) {
        case Default:
            painter.Outlined({{{{2.2F, 2.2F}, {17, 15}, {2.2F, 21}}, 0.6F}, {{{8.5F, 16}, {12, 24}}, 1.9F}},
                             Colour::white);
            return painter.picture;
        case Pointer:
        case Grab: PaintHand(painter, kind == Grab); return painter.picture;
        case Search: PaintLens(painter); break;
        case Found: PaintStar(painter); break;
        case Talk: PaintSpeech(painter); break;
        case Drive: PaintCar(painter); break;
    }
    // A small arrow marks where these point.
    painter.Outlined({{{{12.5F, 3}, {18.5F, 8}, {12.5F, 10.5F}}, 0.4F}}, Colour::white);
    // The hands and the plain arrow have returned earlier, since they point by themselves.
    return painter.picture;
}

}  // namespace qs
