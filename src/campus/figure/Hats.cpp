/*
 * Models the hats and other headgear, and lists them by item ID. Most start with Wear, which
 * pushes a shared tilt and scale that the function itself must pop at its end; helmets, headphones
 * and the like follow the head through OnHead or AddCap instead. Slot, paint and glow carry on
 * from shape to shape, so the order of the calls decides what each part looks like. The
 * propeller's blades are a mesh of their own, because they turn while the hat stays still.
 */
#include "campus/figure/Pieces.h"

namespace qs::pieces {
namespace {

using anatomy::OnHead;

constexpr Colour charcoal = Colour::Hex(0x2B2F45);
constexpr Colour gold = Colour::Hex(0xFFC53D);
constexpr Colour cream = Colour::Hex(0xFFF6E3);
constexpr Colour pink = Colour::Hex(0xFF8FB1);
constexpr Colour sweets[]{Colour::Hex(0xEE4B4B), gold, Colour::Hex(0x2DAADD), Colour::Hex(0x4CC46B)};

/// Hats sit a little back, which keeps the face open, and follow the head's oval.
MeshBuilder& Wear(MeshBuilder& mesh, Vector3 tilt = {-11, 0, 0}) {
    // Leaves a Push open, so every hat that calls this ends with a Pop. Without it the tilt would
    // carry over into whatever is built next.
    return mesh.Smooth(50).Push({}, tilt, {1, 1, 0.96F});
}

// Starts inside the rim and runs outwards at the same height, which gives the hat an underside,
// then climbs to radius 0 to close the crown.
const MeshBuilder::Outline dome{{0.24F, 0.075F},  {0.285F, 0.075F}, {0.268F, 0.15F},
                                {0.205F, 0.228F}, {0.11F, 0.272F},  {0, 0.283F}};

void AddPeak(MeshBuilder& mesh) {
    // A whole disc, centred 0.25 forward and so inside the dome's radius of 0.285; its back half
    // is hidden and the front shows as the peak. It takes the caller's slot and paint, and must
    // come before the Pop to tilt with the hat.
    mesh.At({0, 0.078F, 0.25F}, {17, 0, 0}, {1, 1, 0.95F}).Cylinder(0.2F, 0.022F, 14, 0.008F);
}

void BaseballCap(MeshBuilder& mesh) {
    Wear(mesh).Slot(TeamMid).Lathe(dome, 16);
    AddPeak(mesh.Slot(TeamDark));
    mesh.At({0, 0.283F, 0}).Sphere(0.022F, 6);
    mesh.Slot(OwnColours).At({0, 0.17F, 0.252F}, {-35, 0, 0}).Plate(Star(0.046F), 0.012F).Pop();
}

void Beanie(MeshBuilder& mesh) {
    Wear(mesh).Slot(TeamMid).Lathe(
        {{0.28F, 0.12F}, {0.255F, 0.2F}, {0.19F, 0.275F}, {0.1F, 0.318F}, {0, 0.33F}}, 16);
    mesh.Slot(TeamDark).Lathe(
        {{0.24F, 0.06F}, {0.297F, 0.058F}, {0.305F, 0.1F}, {0.29F, 0.145F}, {0.26F, 0.148F}}, 16);
    mesh.Slot(OwnColours).Paint(cream).At({0, 0.37F, 0}).Ico(0.065F, 1, 0.1F).Pop();
}

void BucketHat(MeshBuilder& mesh) {
    Wear(mesh).Paint(Colour::Hex(0xF1DDA8));
    mesh.Lathe({{0.24F, 0.1F},
                {0.365F, 0.05F},
                {0.365F, 0.066F},
                {0.272F, 0.125F},
                {0.228F, 0.255F},
                {0.19F, 0.282F},
                {0, 0.288F}},
               16);
    // The paint goes back to white here, or the straw colour would carry over onto the
    // team-coloured band. The band's last point turns inwards, so that its upper edge has some
    // thickness.
    mesh.Slot(TeamMid)
        .Paint(Colour::white)
        .Lathe({{0.278F, 0.12F}, {0.262F, 0.172F}, {0.25F, 0.172F}}, 16)
        .Pop();
}

void Beret(MeshBuilder& mesh) {
    Wear(mesh, {-12, 0, -15}).Smooth(70).Paint(Colour::Hex(0xA82540), Colour::Hex(0xDB3A55));
    mesh.Lathe(
        {{0.2F, 0.125F}, {0.25F, 0.125F}, {0.305F, 0.185F}, {0.285F, 0.235F}, {0.16F, 0.28F}, {0, 0.29F}},
        16);
    mesh.At({0, 0.28F, 0}).Cylinder(0.012F, 0.05F, 5).Pop();
}

void Headphones(MeshBuilder& mesh) {
    MeshBuilder::Path band;
    // The pitch runs from 0 to 180 at a single yaw: past 90 it has crossed the crown and comes
    // down on the other side.
    for (int i = 0; i <= 10; ++i) band.push_back(OnHead(90, 18 * float(i), 0.04F));
    // The band runs across the head, so stretching z widens the strap without moving its path.
    mesh.Smooth(70).Paint(cream).At({}, {}, {1, 1, 1.7F}).Tube(band, 0.018F, 6);
    mesh.Mirrored([&](int) {
        // The roll of -90 points the cylinder's axis away from the head. Both cylinders start from
        // the same place, so the narrower, longer one stands 0.1 - 0.06 = 0.04 out of the pad.
        mesh.Push({0.245F, -0.04F, 0}, {0, 0, -90}).Paint(charcoal).Cylinder(0.092F, 0.06F, 12, 0.018F);
        mesh.Slot(TeamMid).Paint(Colour::white).Cylinder(0.072F, 0.1F, 12, 0.02F).Pop();
    });
}

void PartyHat(MeshBuilder& mesh) {
    Wear(mesh, {-6, 0, 14});
    for (int i = 0; i < 4; ++i) {
        // Each tier narrows by 0.135 / 4, to exactly the radius at which the next begins: 0.135,
        // 0.101, 0.068, 0.034 and then a point at height 0.2 + 4 * 0.075 = 0.5, under the pompom.
        const float radius = 0.135F * float(4 - i) / 4;
        mesh.Paint(sweets[i])
            .At({0, 0.2F + 0.075F * float(i), 0})
            .Cone(radius, 0.075F, 12, radius - 0.135F / 4);
    }
    mesh.Paint(cream)
        .At({0, 0.215F, 0})
        .Torus(0.13F, 0.04F, 12, 4)
        .At({0, 0.505F, 0})
        .Ico(0.04F, 1, 0.12F)
        .Pop();
}

void PropellerHat(MeshBuilder& mesh) {
    // Built before Wear, so the shaft stays upright and ends exactly at propellerHub.
    mesh.Smooth(50).Paint(charcoal).At({0, 0.26F, 0}).Cylinder(0.01F, propellerHub.y - 0.26F, 5);
    for (int i = 0; i < 8; ++i) {
        const auto panel = [&](float u, float v) {
            // Panel i is centred on yaw 45 * i and reaches 22.5 degrees to either side, so
            // neighbours share a border. Their lower edge lies at pitch 25 in front and 5 at the
            // back. As separate sheets they keep their colours from blending, and the four sweets
            // go round twice.
            const float yaw = 45 * (float(i) + u - 0.5F);
            return OnHead(yaw, Lerp(90, 15 + std::cos(Radians(yaw)) * 10, v), 0.034F);
        };
        AddSheet(mesh, 2, 4, panel, sweets[i % 4], sweets[i % 4]);
    }
    Wear(mesh).Paint(sweets[2]).At({0, 0.072F, 0}).Torus(0.272F, 0.04F, 16, 4);
    AddPeak(mesh);
    mesh.Pop();
}

void SkateHelmet(MeshBuilder& mesh) {
    const auto edge = [](float yaw) { return 24 - SmoothStep(45, 120, std::abs(yaw)) * 42; };
    AddCap(mesh.Slot(TeamMid), {.edge = edge, .lift = 0.058F, .columns = 24, .bottom = Colour::white});
    mesh.Slot(OwnColours).Smooth(70).Mirrored([&](int) {
        MeshBuilder::Path stripe;
        // Runs from pitch 27 in front, over the crown, to 189, which is 9 degrees below level at
        // the back. Both ends stay within the shell, whose edge is at 24 in front and -18 behind.
        // The tube reaches 0.048 + 0.016 = 0.064 from the head, just proud of the shell's 0.058.
        for (int i = 0; i <= 9; ++i)
            stripe.push_back(OnHead(0, 27 + 18 * float(i), 0.048F) + Vector3{0.045F, 0, 0});
        mesh.Paint(cream).Tube(stripe, 0.016F, 4);
        mesh.Paint(charcoal).At(OnHead(80, 38, 0.046F), {0, -10, 38}, {0.4F, 1, 1.6F}).Sphere(0.032F, 6);
        // The strap ends at yaw 0 under the chin, where the two mirrored halves meet.
        mesh.Tube({OnHead(74, 10, 0.012F), OnHead(70, -20, 0.004F), OnHead(58, -48, 0.004F),
                   OnHead(0, -66, 0.004F)},
                  0.011F, 4);
    });
}

void SpaceHelmet(MeshBuilder& mesh) {
    // High in front and low from yaw 100 on, which leaves the opening for the visor.
    const auto edge = [](float yaw) { return 52 - SmoothStep(35, 100, std::abs(yaw)) * 102; };
    AddCap(mesh, {.edge = edge, .lift = 0.085F, .columns = 24, .bottom = Colour::Hex(0xDDE3F2)});
    mesh.Smooth(70).At({0, -0.24F, 0}).Torus(0.195F, 0.085F, 16, 6);
    mesh.At({0.32F, 0, 0}).Cylinder(0.008F, 0.3F, 4);
    mesh.Slot(TeamMid).Mirrored(
        [&](int) { mesh.At({0.31F, -0.02F, -0.03F}, {0, 0, -90}).Cylinder(0.08F, 0.06F, 10, 0.02F); });
    mesh.Slot(OwnColours).Paint(sweets[0]).Glow().At({0.32F, 0.31F, 0}).Sphere(0.025F, 6);
    // The visor is an ellipsoid 0.075 larger than the head, so it lies 0.01 inside the shell's
    // lift of 0.085. Glow(0) is needed because the lamp before it has switched the glow on.
    mesh.Slot(Glass)
        .Paint(Colour::white)
        .Glow(0)
        .At({}, {}, anatomy::headRadii + Vector3::one * 0.075F)
        .Sphere(1, 16);
}

void Crown(MeshBuilder& mesh) {
    Wear(mesh, {-8, 0, 7})
        .Paint(Colour::Hex(0xB3294A))
        .At({0, 0.22F, 0}, {}, {1, 0.6F, 1})
        .Sphere(0.165F, 10);
    mesh.Paint(cream).At({0, 0.175F, 0}).Torus(0.185F, 0.055F, 16, 5);
    mesh.Paint(Colour::Hex(0xF0A51F), gold).Lathe({{0.185F, 0.18F}, {0.2F, 0.27F}, {0.18F, 0.27F}}, 16);
    mesh.Around(8, [&](int i) {
        // Gold is chosen again on each round, since the round before ended with a jewel's colour.
        // At radius 0.185 an eighth of the circle is 2 * 0.185 * tan(22.5) = 0.153 wide, so points
        // 0.152 wide stand side by side.
        mesh.Paint(gold)
            .At({0, 0.26F, 0.185F}, {12, 0, 0})
            .Plate({{-0.076F, 0}, {0.076F, 0}, {0, 0.11F}}, 0.02F);
        // Sits on the tip of the point: 0.11 long and leaning 12 degrees, it ends at height 0.26 +
        // 0.108 and 0.185 + 0.023 outwards.
        mesh.At({0, 0.37F, 0.208F}).Sphere(0.018F, 5);
        mesh.Paint(sweets[i % 2 == 0 ? 0 : 2]).At({0, 0.238F, 0.192F}).Ico(0.021F, 0);
    });
    mesh.Pop();
}

void WizardHat(MeshBuilder& mesh) {
    Wear(mesh).Paint(Colour::Hex(0x4A3AA8));
    mesh.Lathe(
        {{0.2F, 0.13F}, {0.4F, 0.1F}, {0.4F, 0.118F}, {0.245F, 0.155F}, {0.165F, 0.33F}, {0.11F, 0.44F}}, 16);
    mesh.Tube(
        {{0, 0.42F, 0}, {0, 0.46F, 0}, {0.03F, 0.55F, -0.02F}, {0.12F, 0.61F, -0.05F}, {0.2F, 0.58F, -0.07F}},
        0.118F, 10, 0.004F);
    mesh.Paint(gold).Lathe({{0.252F, 0.15F}, {0.23F, 0.2F}, {0.22F, 0.2F}}, 16);
    mesh.Glow(0.5F).Around(5, [&](int i) {
        const float up = i % 2 ? 0.07F : 0;
        // The stars lie on the cone, which narrows by 0.08 over a height of 0.175: 0.46 for each
        // unit up, or a lean of about 25 degrees. Change the hat's outline and these numbers have
        // to follow.
        mesh.At({0, 0.27F + up, 0.191F - up * 0.46F}, {-25, 0, 20 * float(i)}).Plate(Star(0.042F), 0.012F);
    });
    mesh.Pop();
}

void TopHat(MeshBuilder& mesh) {
    Wear(mesh, {-9, 0, -6}).Paint(charcoal, Colour::Hex(0x454B6B));
    mesh.Lathe(
        {{0.18F, 0.15F}, {0.315F, 0.16F}, {0.32F, 0.18F}, {0.205F, 0.175F}, {0.225F, 0.47F}, {0, 0.47F}}, 16);
    mesh.Slot(TeamMid)
        .Paint(Colour::white)
        .Lathe({{0.212F, 0.175F}, {0.217F, 0.25F}, {0.2F, 0.25F}}, 16)
        .Pop();
}

void Mortarboard(MeshBuilder& mesh) {
    Wear(mesh).Paint(charcoal).Lathe({{0.22F, 0.11F}, {0.265F, 0.11F}, {0.22F, 0.255F}}, 16);
    mesh.Paint(Colour::Hex(0x3A4060)).At({0, 0.265F, 0}, {0, 45, 0}).Box({0.52F, 0.026F, 0.52F}, 0.006F);
    mesh.Paint(gold).At({0, 0.28F, 0}).Sphere(0.022F, 6);
    // With a corner turned to the front, the board ends where |x| + |z| reaches about 0.368. The
    // cord's second point, at 0.36, is still on top; the third, at 0.40, is past the edge and can
    // drop.
    mesh.Tube({{0, 0.285F, 0}, {0.24F, 0.285F, 0.12F}, {0.265F, 0.26F, 0.135F}, {0.268F, 0.19F, 0.137F}},
              0.007F, 4);
    mesh.At({0.268F, 0.11F, 0.137F}).Cone(0.028F, 0.09F, 6, 0.012F).Pop();
}

void VikingHelmet(MeshBuilder& mesh) {
    Wear(mesh).Paint(Colour::Hex(0x98A3BA), Colour::Hex(0xD4DBEA)).Lathe(dome, 16);
    mesh.Paint(Colour::Hex(0x9A6238))
        .Lathe({{0.25F, 0.065F}, {0.297F, 0.065F}, {0.288F, 0.125F}, {0.26F, 0.125F}}, 16);
    mesh.Paint(gold).Around(8, [&](int) { mesh.At({0, 0.095F, 0.287F}).Ico(0.015F, 0); });
    mesh.Smooth(80).Paint(Colour::Hex(0xE8D5AE), cream).Mirrored([&](int) {
        // The horns begin at x = 0.2, inside the dome, so their open roots are hidden, and taper
        // from 0.065 to 0.004.
        mesh.Tube(MeshBuilder::Curve(
                      {{0.2F, 0.17F, 0}, {0.33F, 0.22F, 0}, {0.385F, 0.31F, 0}, {0.36F, 0.42F, 0}}, 2),
                  0.065F, 7, 0.004F);
    });
    mesh.Pop();
}

void DuckHat(MeshBuilder& mesh) {
    mesh.Smooth(80).Paint(Colour::Hex(0xFFC21F), Colour::Hex(0xFFE45C));
    mesh.At({0, 0.295F, -0.01F}, {}, {1, 0.72F, 1.25F})
        .Sphere(0.13F, 10)
        .At({0, 0.43F, 0.085F})
        .Sphere(0.085F, 10);
    mesh.At({0, 0.31F, -0.12F}, {-50, 0, 0}).Cone(0.06F, 0.12F, 6);
    mesh.Mirrored([&](int) {
        mesh.At({0.12F, 0.31F, -0.02F}, {15, 0, 0}, {0.35F, 0.65F, 1.1F}).Sphere(0.075F, 6);
        mesh.Paint(charcoal).At({0.042F, 0.452F, 0.151F}).Sphere(0.014F, 5);
    });
    mesh.Paint(Colour::Hex(0xFF7F2A)).At({0, 0.415F, 0.175F}, {}, {1, 0.38F, 1}).Sphere(0.048F, 8);
}

void CatEars(MeshBuilder& mesh) {
    MeshBuilder::Path band;
    for (int i = 0; i <= 10; ++i) band.push_back(OnHead(90, 10 + 16 * float(i), 0.014F));
    mesh.Smooth(40).Paint(charcoal).Tube(band, 0.014F, 5).Mirrored([&](int) {
        mesh.Push(OnHead(90, 54, 0.004F), {0, 0, -30})
            .Plate({{-0.09F, -0.01F}, {0.09F, -0.01F}, {0.01F, 0.17F}}, 0.05F, 0.012F);
        mesh.Paint(pink)
            .At({0, 0, 0.024F})
            .Plate({{-0.048F, 0.018F}, {0.052F, 0.018F}, {0.008F, 0.118F}}, 0.01F)
            .Pop();
    });
}

}  // namespace

const MeshPtr& Propeller() {
    // Built on the first call and kept for the rest of the program, so the returned reference
    // stays valid and all callers share one mesh.
    static const MeshPtr propeller = [] {
        MeshBuilder mesh;
        mesh.Smooth(80).Paint(gold).Sphere(0.022F, 6);
        for (const float side : {-1.0F, 1.0F})
            mesh.Paint(sweets[side > 0 ? 0 : 2])
                .At({side * 0.095F, 0, 0}, {side * 25, 0, 0}, {1, 0.38F, 0.1F})
                .Sphere(0.09F, 6);
        return mesh.Build();
    }();
    return propeller;
}

std::vector<Recipe> Hats() {
    return {{"cap", BaseballCap},           {"beanie", Beanie},
            {"buckethat", BucketHat},       {"beret", Beret},
            {"headphones", Headphones},     {"partyhat", PartyHat},
            {"propellerhat", PropellerHat}, {"skatehelmet", SkateHelmet},
            {"spacehelmet", SpaceHelmet},   {"crown", Crown},
            {"wizardhat", WizardHat},       {"tophat", TopHat},
            {"mortarboard", Mortarboard},   {"vikinghelmet", VikingHelmet},
            {"duckhat", DuckHat},           {"catears", CatEars}};
}

}  // namespace qs::pieces
