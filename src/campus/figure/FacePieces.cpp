/*
 * Models what is worn on the face: glasses, a headset, moustaches and beards. Glasses hand one
 * outline to both AddFrame and AddLenses, so that rims and panes fit, while hair is laid over the
 * head through OnHead. The builder works like a brush: slot, paint and smoothing set by one step
 * carry over to the next, so their order matters. FacePieces pairs the IDs with the functions that
 * draw them.
 */
#include "campus/figure/Pieces.h"

namespace qs::pieces {
namespace {

using anatomy::OnHead;
using Outline = MeshBuilder::Outline;

constexpr Colour charcoal = Colour::Hex(0x2B2F45);
constexpr Colour shade = Colour::Hex(0xD2CCD6);
constexpr Vector3 lensCentre{0.098F, -0.012F, 0.25F};
constexpr Vector3 lensTurn{0, 15, 0};

/// From an oval at a squareness of 0 to nearly a rectangle at 1.
Outline Lens(Vector2 radii, float squareness) {
    Outline outline;
    for (int i = 0; i < 12; ++i) {
        // Starting at 15 degrees keeps the points off the axes: those at 345 and 15 share one
        // height, which gives the lens a flat top.
        const float angle = Radians(30 * float(i) + 15);
        const auto squared = [&](float x) {
            // The exponent falls from 1 to 0.3 and pushes points outwards: at 45 degrees and full
            // squareness, 0.71 of the radius becomes 0.90. The sign is put back afterwards, since
            // a negative number to a fractional power is NaN.
            return std::copysign(std::pow(std::abs(x), 1 - squareness * 0.7F), x);
        };
        outline.push_back(Scale({squared(std::sin(angle)), squared(std::cos(angle))}, radii));
    }
    return outline;
}

/// Rims, bridge and arms, in the brush's slot and colour.
void AddFrame(MeshBuilder& mesh, const Outline& lens, float thickness) {
    MeshBuilder::Path rim;
    // Two points past the end close the tube and lay it over its first segment again: 14 points
    // for a lens of 12.
    for (std::size_t i = 0; i < lens.size() + 2; ++i)
        rim.push_back({lens[i % lens.size()].x, lens[i % lens.size()].y, 0});
    mesh.Smooth(80).Mirrored([&](int) {
        mesh.At(lensCentre, lensTurn).Tube(rim, thickness, 4);
        // Arms and bridge stand at fixed places, whatever the lens. A radius of 0.068 around x
        // 0.098 spans about 0.03 to 0.166, where the bridge ends at 0.036 and the arm begins at
        // 0.165; a much narrower lens would leave them hanging.
        mesh.Tube({{0.165F, 0.005F, 0.232F}, OnHead(55, 2, 0.014F), OnHead(75, 2, 0.01F), OnHead(95, 0)},
                  0.007F, 4);
    });
    mesh.Tube({{-0.036F, 0.002F, 0.266F}, {0, 0.012F, 0.268F}, {0.036F, 0.002F, 0.266F}}, thickness * 0.9F,
              4);
}

void AddLenses(MeshBuilder& mesh, const Outline& lens, Colour right, Colour left) {
    // Sunglasses arrive with the brush still on TeamMid, so the slot is changed before the panes
    // are drawn.
    mesh.Flat().Slot(OwnColours).Mirrored([&](int side) {
        const Colour colour = side == 0 ? right : left;
        mesh.Paint(colour, Lerp(colour, Colour::white, 0.25F)).At(lensCentre, lensTurn).Plate(lens, 0.005F);
    });
}

void RoundGlasses(MeshBuilder& mesh) {
    AddFrame(mesh.Paint(Colour::Hex(0xD99A2B)), Lens({0.068F, 0.068F}, 0), 0.008F);
}

void SquareGlasses(MeshBuilder& mesh) {
    AddFrame(mesh.Paint(charcoal), Lens({0.068F, 0.055F}, 0.8F), 0.011F);
}

void Sunglasses(MeshBuilder& mesh) {
    const Outline lens = Lens({0.072F, 0.056F}, 0.5F);
    AddFrame(mesh.Slot(TeamMid), lens, 0.011F);
    AddLenses(mesh, lens, Colour::Hex(0x171A2E), Colour::Hex(0x171A2E));
}

void StarGlasses(MeshBuilder& mesh) {
    AddFrame(mesh.Paint(Colour::Hex(0xFFC53D)), Star(0.092F), 0.01F);
    AddLenses(mesh, Star(0.092F), Colour::Hex(0xF0489C), Colour::Hex(0xF0489C));
}

void CinemaGlasses(MeshBuilder& mesh) {
    const Outline lens = Lens({0.068F, 0.05F}, 1);
    AddFrame(mesh.Paint(Colour::white), lens, 0.015F);
    AddLenses(mesh, lens, Colour::Hex(0x19B9E8), Colour::Hex(0xEE3344));
}

void Headset(MeshBuilder& mesh) {
    mesh.Smooth(50).Paint(Colour::Hex(0xF2F4FA)).At({0, 0.012F, 0.235F}).Box({0.37F, 0.15F, 0.17F}, 0.04F);
    // The panel's front lies at z 0.3245, just proud of the box at 0.32, and the lamps end at
    // 0.328; faces at equal depth would flicker.
    mesh.Paint(charcoal).At({0, 0.012F, 0.312F}).Box({0.3F, 0.095F, 0.025F}, 0.012F);
    mesh.At({0, -0.01F, 0}, {}, {1, 1, 0.95F})
        .Lathe({{0.27F, 0}, {0.298F, 0}, {0.296F, 0.05F}, {0.26F, 0.05F}}, 16);
    mesh.Slot(TeamLight).Paint(Colour::white).Glow().Mirrored([&](int) {
        mesh.At({0.07F, 0.012F, 0.324F}).Box({0.035F, 0.055F, 0.008F}, 0.004F);
    });
}

/// One half of a moustache runs through these yaws and pitches, and tapers on its way.
void AddMoustache(MeshBuilder& mesh, const Outline& course, float radius, float endRadius) {
    MeshBuilder::Path path;
    // The other half is a mirror image, so a course from yaw 0 meets it in the middle, while the
    // pencil's start at 1 leaves a slight parting.
    for (const auto [yaw, pitch] : course) path.push_back(OnHead(yaw, pitch, 0.008F));
    mesh.Slot(HairColour).Smooth(80).Paint(shade, Colour::white).Mirrored([&](int) {
        mesh.Tube(MeshBuilder::Curve(path, 2), radius, 6, endRadius);
    });
}

struct Beard {
    float reach;      ///< Degrees of yaw to either side.
    float thickness;  ///< Metres.
    float length;     ///< Metres below the chin.
    float pointed;    ///< The higher, the narrower what hangs below the chin.
    float top = -33;  ///< Its pitch below the mouth.
    // Pitch of the upper edge at a yaw of 84. The edge climbs to it from yaw 18 on, so a goatee,
    // which reaches 20, hardly feels it.
    float sideburn = 0;
};

void AddBeard(MeshBuilder& mesh, Beard beard) {
    const auto point = [&](float u, float v) {
        const float side = u * 2 - 1;
        const float yaw = side * beard.reach;
        const float top = Lerp(beard.top, beard.sideburn, SmoothStep(18, 84, std::abs(yaw)));
        // Zero along all four borders, where the offset of -0.004 then sinks the sheet's edge into
        // the skin. Rounding can push the sine a hair below zero at v = 1, and the clamp keeps
        // that from becoming NaN under the root.
        const float bulge = std::sqrt(std::max(std::sin(v * pi) * (1 - std::pow(side, 8.0F)), 0.0F));
        // Greatest halfway down the sheet and nothing at its top and bottom. At a side of 0.5 the
        // cosine is 0.71, so a pointed of 1 keeps 71 % of the length there, and the sage beard's 7
        // keeps 9 %.
        const float hanging = beard.length *
                              std::pow(std::max(std::cos(side * pi / 2), 0.0F), beard.pointed) *
                              (1 - std::abs(v * 2 - 1));
        return OnHead(yaw, Lerp(top, Lerp(-72.0F, -48.0F, side * side), v),
                      bulge * beard.thickness - 0.004F) +
               Vector3{0, -hanging, hanging * 0.3F};
    };
    AddSheet(mesh.Slot(HairColour), 16, 6, point, Colour::white, shade);
}

void MuttonChops(MeshBuilder& mesh) {
    mesh.Slot(HairColour).Smooth(80).Paint(shade, Colour::white).Mirrored([&](int) {
        mesh.Tube({OnHead(76, 8, -0.01F), OnHead(72, -14, -0.008F), OnHead(62, -30, -0.008F)}, 0.024F, 6,
                  0.045F);
        mesh.At(OnHead(56, -33, -0.008F)).Sphere(0.05F, 7);
    });
}

}  // namespace

std::vector<Recipe> FacePieces() {
    using Builder = MeshBuilder&;
    // The numbers for a Beard go by the order of its fields, so a new field belongs at the end,
    // with a default.
    return {
        {"roundglasses", RoundGlasses},
        {"squareglasses", SquareGlasses},
        {"sunglasses", Sunglasses},
        {"starglasses", StarGlasses},
        {"3dglasses", CinemaGlasses},
        {"vrheadset", Headset},
        {"pencil",
         [](Builder mesh) { AddMoustache(mesh, {{1, -18}, {8, -18.5F}, {15, -20.5F}}, 0.009F, 0.004F); }},
        {"walrus",
         [](Builder mesh) { AddMoustache(mesh, {{0, -20}, {10, -20.5F}, {19, -27}}, 0.026F, 0.012F); }},
        {"handlebar",
         [](Builder mesh) {
             AddMoustache(mesh, {{0, -19}, {10, -21}, {20, -20}, {24, -15}, {20, -13}}, 0.019F, 0.004F);
         }},
        {"horseshoe",
         [](Builder mesh) {
             AddMoustache(mesh, {{0, -18.5F}, {11, -19.5F}, {16, -27}, {17, -40}}, 0.016F, 0.013F);
         }},
        {"shortbeard", [](Builder mesh) { AddBeard(mesh, {84, 0.016F, 0, 1}); }},
        {"fullbeard", [](Builder mesh) { AddBeard(mesh, {84, 0.05F, 0.04F, 1}); }},
        {"goatee", [](Builder mesh) { AddBeard(mesh, {20, 0.028F, 0.05F, 2}); }},
        {"chinstrap", [](Builder mesh) { AddBeard(mesh, {86, 0.02F, 0, 1, -45, -12}); }},
        {"sagebeard", [](Builder mesh) { AddBeard(mesh, {84, 0.04F, 0.2F, 7}); }},
        {"muttonchops", MuttonChops},
    };
}

}  // namespace qs::pieces
