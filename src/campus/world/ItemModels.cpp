/*
 * Models the items in code. Each drawing function adds its shapes to a builder that it is given,
 * Modelled turns such a function into a finished mesh, and ItemModel keeps the results in a table
 * under their names. Since the functions do not own the builder, Coupon can draw a whole cup,
 * rocket or popcorn box onto a ticket. In a chain, Paint lasts until the next Paint, while At
 * places just the shape that follows.
 */
#include "campus/world/ItemModels.h"

#include <map>

#include "campus/figure/Figure.h"
#include "campus/world/Paints.h"
#include "engine/render/MeshBuilder.h"
#include "foundation/profile/Faction.h"

namespace qs {
namespace {

using namespace paints;

void Skateboard(MeshBuilder& mesh) {
    // The middle of a board 0.025 thick, so its top comes out exactly at skateboardDeckHeight.
    constexpr float deck = skateboardDeckHeight - 0.0125F;
    mesh.Paint(coral).At({0, deck, 0}).Box({0.27F, 0.025F, 0.6F}, 0.008F);
    mesh.Paint(cream).At({0, deck + 0.012F, 0}).Box({0.07F, 0.004F, 0.56F});
    // One end is described and then repeated at a half turn. With the mirroring inside, a single
    // wheel becomes four, and its radius of 0.04 at a height of 0.04 sets it on the ground.
    mesh.Around(2, [&](int) {
        mesh.Paint(coral).At({0, deck, 0.29F}, {-16, 0, 0}).Sector(0, 0.135F, -90, 90, 0.02F);
        mesh.Paint(steel).At({0, 0.05F, 0.2F}).Box({0.24F, 0.03F, 0.03F});
        mesh.Mirrored([&](int) {
            mesh.Paint(gold).At({0.15F, 0.04F, 0.2F}, {0, 0, 90}).Cylinder(0.04F, 0.05F, 10, 0.008F);
        });
    });
}

// The origin is under the sole, which is why AddDashShoes lowers the mesh from the foot.
void Shoe(MeshBuilder& mesh) {
    mesh.Paint(cream).At({0, 0, 0.03F}).Block({0.15F, 0.035F, 0.25F}, 0.012F);
    mesh.Paint(teal).At({0, 0.03F, 0.03F}).Block({0.14F, 0.07F, 0.23F}, 0.028F);
    mesh.At({0, 0.06F, -0.015F}).Block({0.135F, 0.1F, 0.14F}, 0.025F);
    mesh.Mirrored([&](int) {
        // Drawn flat along +x; the turn of 80 degrees about y lays it back along the side of the
        // shoe.
        const MeshBuilder::Outline wing{
            {0, 0}, {0.11F, 0.02F}, {0.07F, 0.05F}, {0.15F, 0.11F}, {0.01F, 0.06F}};
        mesh.Paint(gold).At({0.074F, 0.08F, 0.01F}, {0, 80, 0}).Plate(wing, 0.012F);
    });
}

void DashShoes(MeshBuilder& mesh) {
    mesh.Mirrored([&](int) { mesh.At({0.1F, 0, 0}, {0, 8, 0}).Append(*ShoeMesh()); });
}

// The string starts at the origin, where it is held, and ends at 0.24, a little inside the balloon
// that begins at 0.22.
void BalloonOnAString(MeshBuilder& mesh) {
    mesh.Paint(cream).Tube(
        MeshBuilder::Curve({{0, 0, 0}, {0.03F, 0.08F, 0}, {-0.02F, 0.16F, 0}, {0, 0.24F, 0}}, 3), 0.007F, 4);
    mesh.Smooth().Paint(coral, pink).At({0, 0.22F, 0}).Lathe(BalloonProfile(), 14);
}

void Popper(MeshBuilder& mesh) {
    mesh.Paint(violet).At({0, -0.1F, 0}).Cylinder(0.03F, 0.24F, 8, 0.01F);
    // The pieces start at the handle's end, -0.1 + 0.24 = 0.14, and reach 0.14 + 5 * 0.09 = 0.59.
    // That is just past the star's lower inner corner at 0.64 - 0.06 = 0.58, so no gap shows.
    for (int stripe = 0; stripe < 5; ++stripe) {
        mesh.Paint(stripe % 2 ? pink : cream)
            .At({0, 0.14F + 0.09F * float(stripe), 0})
            .Cylinder(0.02F, 0.09F, 6);
    }
    mesh.Paint(gold).At({0, 0.64F, 0}).Plate(StarOutline(5, 0.13F, 0.06F), 0.045F, 0.01F);
    mesh.Paint(steel, cream).At({0, 0.72F, 0}).Cone(0.022F, 0.26F, 6);
}

void NotePad(MeshBuilder& mesh) {
    mesh.Paint(gold).At({0, 0.1F, -0.012F}).Box({0.24F, 0.26F, 0.03F}, 0.006F);
    mesh.Paint(lemon).At({0, 0.1F, 0.008F}).Box({0.23F, 0.25F, 0.012F});
    mesh.Paint(coral).At({0, 0.22F, 0}).Box({0.25F, 0.045F, 0.055F}, 0.008F);
    // The lines get shorter further down, with widths of 0.155, 0.13 and 0.105.
    for (const float y : {0.15F, 0.1F, 0.05F})
        mesh.Paint(ink).At({0, y, 0.016F}).Box({0.08F + y / 2, 0.012F, 0.004F});
    // The pencil is drawn upright in a frame of its own, so that barrel and tip lean by 22 degrees
    // together. The tip is a cone turned upside down at the foot, and the Pop at the end leaves
    // the frame.
    mesh.Push({-0.1F, 0.03F, 0.04F}, {0, 0, 22});
    mesh.Paint(sky).Cylinder(0.014F, 0.18F, 6).Paint(cream).At({}, {180, 0, 0}).Cone(0.014F, 0.04F, 6).Pop();
}

void Prospectus(MeshBuilder& mesh) {
    mesh.Paint(ink).At({0, 0.12F, 0}).Box({0.25F, 0.33F, 0.04F}, 0.006F);
    // The shift of 0.008 lets the pages show past the cover at -x, 0.1305 against 0.125, and hides
    // them at +x, where the spine is.
    mesh.Paint(cream).At({-0.008F, 0.12F, 0}).Box({0.245F, 0.335F, 0.024F});
    mesh.At({0, 0.235F, 0.021F}).Box({0.17F, 0.03F, 0.004F});
    for (int faculty = 0; faculty < facultyCount; ++faculty) {
        // A grid of two by two: 0 and 1 fill the upper row, 2 and 3 the lower, with even numbers
        // at +x. It has room for four faculties.
        const Vector3 place{faculty % 2 ? -0.045F : 0.045F, faculty / 2 ? 0.05F : 0.14F, 0.021F};
        mesh.Paint(ProfileDataExtensions::GetColour(Faction(faculty))).At(place).Box({0.08F, 0.08F, 0.006F});
    }
}

void CoffeeCup(MeshBuilder& mesh) {
    mesh.Paint(cream).Cone(0.06F, 0.2F, 12, 0.085F);
    // The sleeve follows the cup's slope. At 0.06 the cup has a radius of 0.0675 and the sleeve
    // 0.072, so it stays 0.0045 outside and the surfaces do not flicker through each other.
    mesh.Paint(wood).At({0, 0.06F, 0}).Cone(0.072F, 0.08F, 12, 0.082F);
    mesh.Paint(ink)
        .At({0, 0.2F, 0})
        .Cylinder(0.092F, 0.02F, 12, 0.005F)
        .At({0, 0.22F, 0})
        .Cone(0.075F, 0.02F, 12, 0.065F);
}

void PrintedRocket(MeshBuilder& mesh) {
    mesh.Paint(cream).Lathe({{0, 0.02F}, {0.04F, 0.02F}, {0.06F, 0.09F}, {0.05F, 0.17F}}, 8);
    mesh.Paint(coral).At({0, 0.17F, 0}).Cone(0.05F, 0.08F, 8);
    // The fins keep the coral of the nose, as no Paint comes between.
    mesh.Around(4,
                [&](int) { mesh.Plate({{0.04F, 0.03F}, {0.1F, 0}, {0.09F, 0.06F}, {0.05F, 0.1F}}, 0.014F); });
    // The box is 0.122 deep and the hull at most 0.12 across, so one box makes a window on the
    // front and the back.
    mesh.Paint(sky).At({0, 0.12F, 0}).Box({0.04F, 0.04F, 0.122F}, 0.012F);
}

void Popcorn(MeshBuilder& mesh) {
    // Each side takes 30 degrees, and half its width is the distance times the tangent of 15
    // degrees: 0.063 * 0.268 = 0.017. That makes neighbouring sides meet without gaps, and the
    // same holds for the upper edge.
    mesh.Around(12, [&](int stripe) {
        mesh.Paint(stripe % 2 ? cream : coral)
            .Face({{-0.017F, 0, 0.063F},
                   {0.017F, 0, 0.063F},
                   {0.025F, 0.17F, 0.092F},
                   {-0.025F, 0.17F, 0.092F}});
    });
    mesh.Around(
        7, [&](int piece) { mesh.Paint(lemon, cream).At({0, 0.18F, 0.058F}).Ico(0.036F, 0, 0.2F, piece); });
    mesh.Around(3, [&](int piece) { mesh.At({0, 0.215F, 0.026F}).Ico(0.036F, 0, 0.2F, piece); });
}

/// A ticket that shows, on both sides, what it is good for.
void Coupon(MeshBuilder& mesh, Colour colour, void (*treat)(MeshBuilder&)) {
    // The corners at 0.17 cut a notch into the middle of each short side.
    const MeshBuilder::Outline ticket{{-0.2F, -0.11F}, {0.2F, -0.11F},  {0.2F, -0.035F}, {0.17F, 0},
                                      {0.2F, 0.035F},  {0.2F, 0.11F},   {-0.2F, 0.11F},  {-0.2F, 0.035F},
                                      {-0.17F, 0},     {-0.2F, -0.035F}};
    mesh.Push({0, 0.1F, 0}).Paint(colour).Plate(ticket, 0.014F);
    // The dashes are 0.018 deep and the ticket 0.014, so they stand out on both faces.
    for (const float y : {-0.08F, -0.04F, 0.0F, 0.04F, 0.08F})
        mesh.Paint(cream).At({-0.1F, y, 0}).Box({0.01F, 0.022F, 0.018F});
    // Shrinks and flattens the treat and centres it in the ticket's depth, so that it sticks out
    // on both sides. The cup, 0.24 high, becomes 0.18 and fits between -0.09 and 0.09. A treat has
    // to pop whatever it pushes, or the two Pops below would undo the wrong frames.
    mesh.Push({0.04F, -0.09F, 0}, {}, {0.75F, 0.75F, 0.4F});
    treat(mesh);
    mesh.Pop().Pop();
}

void Clapperboard(MeshBuilder& mesh) {
    mesh.Paint(ink).At({0, 0.08F, 0}).Box({0.3F, 0.2F, 0.025F}, 0.006F);
    for (const float y : {0.04F, 0.1F}) mesh.Paint(cream).At({0, y, 0}).Box({0.23F, 0.012F, 0.029F});
    // Two equal sticks, the upper one tilted. Each frame has its origin at the hinge on the right,
    // and the stripes run from there to -0.3, the width of the board, so the tilt opens the stick
    // upwards at its far end.
    for (const float angle : {0.0F, -24.0F}) {
        mesh.Push({0.15F, angle == 0 ? 0.2F : 0.245F, 0}, {0, 0, angle});
        for (int stripe = 0; stripe < 6; ++stripe) {
            mesh.Paint(stripe % 2 ? ink : cream)
                .At({-0.025F - 0.05F * float(stripe), 0, 0})
                .Box({0.05F, 0.042F, 0.028F});
        }
        mesh.Pop();
    }
}

void Paintbrush(MeshBuilder& mesh) {
    mesh.Smooth().Paint(gold).Lathe({{0, -0.12F}, {0.016F, -0.11F}, {0.032F, 0.12F}, {0.024F, 0.24F}}, 8);
    // The metal runs from 0.24, the handle's end, to 0.31, where the bristles begin.
    mesh.Paint(steel).At({0, 0.24F, 0}).Cylinder(0.03F, 0.07F, 8);
    mesh.Paint(cream, pink).Lathe({{0.028F, 0.31F}, {0.058F, 0.37F}, {0.045F, 0.43F}, {0, 0.52F}}, 8);
}

void Gamepad(MeshBuilder& mesh) {
    mesh.Paint(violet).At({0, 0.08F, 0}).Box({0.3F, 0.14F, 0.06F}, 0.025F);
    mesh.Mirrored([&](int) { mesh.At({0.115F, 0.03F, 0}, {0, 0, 20}).Capsule(0.045F, 0.19F); });
    // The position is given twice because At does not last beyond the first bar of the cross.
    mesh.Paint(ink)
        .At({0.08F, 0.085F, 0.03F})
        .Box({0.075F, 0.024F, 0.02F})
        .At({0.08F, 0.085F, 0.03F})
        .Box({0.024F, 0.075F, 0.02F});
    // The quarter turn about x points the frame's upward axis out of the front, so Around sets the
    // buttons in a ring on the face instead of around the pad. The party colours must number at
    // least four.
    mesh.Push({-0.08F, 0.085F, 0.03F}, {90, 0, 0});
    mesh.Around(
        4, [&](int button) { mesh.Paint(party[button]).At({0, 0, 0.028F}).Cylinder(0.015F, 0.014F, 8); });
    mesh.Pop();
}

void RubberDuck(MeshBuilder& mesh) {
    // Squashed to 0.8, the radius of 0.1 becomes 0.08, which equals the height of the centre, so
    // the duck rests at 0.
    mesh.Smooth().Paint(gold, lemon).At({0, 0.08F, 0}, {}, {1, 0.8F, 1.3F}).Sphere(0.1F, 12);
    mesh.At({0, 0.2F, 0.06F}).Sphere(0.07F, 12).At({0, 0.1F, -0.09F}, {-50, 0, 0}).Cone(0.05F, 0.1F, 8);
    mesh.Paint(coral).At({0, 0.185F, 0.135F}, {}, {1.3F, 0.5F, 1.2F}).Sphere(0.032F, 8);
    mesh.Mirrored([&](int) { mesh.Paint(ink).At({0.037F, 0.225F, 0.112F}).Sphere(0.011F, 6); });
}

void Pennant(MeshBuilder& mesh) {
    mesh.Paint(wood).At({0, -0.1F, 0}).Cylinder(0.013F, 0.85F, 6);
    // The outline runs along +x, and the quarter turn sends it to -z, where the star follows at
    // -0.13. The star is thicker than the cloth and so shows on both sides.
    mesh.Paint(coral).At({0, 0.6F, 0}, {0, 90, 0}).Plate({{0, -0.14F}, {0.48F, 0}, {0, 0.14F}}, 0.01F);
    mesh.Paint(gold)
        .At({0, 0.6F, -0.13F}, {0, 90, 0})
        .Plate(StarOutline(5, 0.07F, 0.03F), 0.016F)
        .At({0, 0.76F, 0})
        .Sphere(0.025F, 6);
}

// Takes a plain function pointer, so a lambda fits only if it captures nothing, as those for the
// coupons do.
MeshPtr Modelled(void (*model)(MeshBuilder&)) {
    MeshBuilder mesh;
    model(mesh);
    return mesh.Build();
}

}  // namespace

// The first call builds every model, and later ones share them. An unknown name gives null, and
// ShowPrize reads the mesh's bounds, so a model named by an item on show must be listed here.
MeshPtr ItemModel(std::string_view name) {
    static const std::map<std::string_view, MeshPtr> models{
        {"skateboard", Modelled(Skateboard)},
        {"shoes", Modelled(DashShoes)},
        {"balloon", Modelled(BalloonOnAString)},
        {"popper", Modelled(Popper)},
        {"notepad", Modelled(NotePad)},
        {"prospectus", Modelled(Prospectus)},
        {"coffee", Modelled(CoffeeCup)},
        {"rocket", Modelled(PrintedRocket)},
        {"popcorn", Modelled(Popcorn)},
        {"coffee-ticket", Modelled([](MeshBuilder& mesh) { Coupon(mesh, violet, CoffeeCup); })},
        {"rocket-ticket", Modelled([](MeshBuilder& mesh) { Coupon(mesh, teal, PrintedRocket); })},
        {"popcorn-ticket", Modelled([](MeshBuilder& mesh) { Coupon(mesh, sky, Popcorn); })},
        {"clapperboard", Modelled(Clapperboard)},
        {"paintbrush", Modelled(Paintbrush)},
        {"gamepad", Modelled(Gamepad)},
        {"duck", Modelled(RubberDuck)},
        {"pennant", Modelled(Pennant)},
    };
    const auto found = models.find(name);
    return found == models.end() ? nullptr : found->second;
}

// Pairs of radius and height from the knot up to the top at 0.525. Both ends have radius 0, which
// closes the shape when it is turned about its axis.
std::vector<Vector2> BalloonProfile() {
    return {{0, 0},          {0.03F, 0},      {0.012F, 0.035F}, {0.1F, 0.1F}, {0.18F, 0.21F},
            {0.205F, 0.32F}, {0.175F, 0.43F}, {0.1F, 0.5F},     {0, 0.525F}};
}

MeshPtr BalloonMesh() {
    // Left unpainted, unlike the balloon on a string, though both use the same profile.
    static const MeshPtr balloon = MeshBuilder().Smooth().Lathe(BalloonProfile(), 12).Build();
    return balloon;
}

MeshPtr ShoeMesh() {
    static const MeshPtr shoe = Modelled(Shoe);
    return shoe;
}

// Steps by half the angle between two points and alternates the radii, starting with a point
// straight up. For 5, 0.13 and 0.06 there are ten corners: the first is (0, 0.13), the second lies
// at 36 degrees, about (0.035, 0.049). With no points the outline is empty.
std::vector<Vector2> StarOutline(int points, float outerRadius, float innerRadius) {
    std::vector<Vector2> corners;
    for (int corner = 0; corner < points * 2; ++corner) {
        const float angle = pi * float(corner) / float(points);
        corners.push_back(Vector2{std::sin(angle), std::cos(angle)} *
                          (corner % 2 ? innerRadius : outerRadius));
    }
    return corners;
}

}  // namespace qs
