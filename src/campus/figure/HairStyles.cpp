/*
 * Models the hair of the wardrobe and lists each style under its item ID. A style calls Begin for
 * the hair slot, then lays a cap over the skull whose lower edge is a function from yaw to pitch,
 * in degrees. The small line functions combine into that edge, and tails, braids, spikes and knots
 * are then placed on the head with OnHead.
 */
#include "campus/figure/Pieces.h"

namespace qs::pieces {
namespace {

using anatomy::OnHead;

constexpr Colour shade = Colour::Hex(0xD2CCD6);

/// From the fringe's height, past the ears, down to the nape.
float ShortLine(float yaw, float fringe) {
    // Past 70 degrees the fringe cancels out, so the short styles share their sides and back. With
    // a fringe of 32 the edge is 32 in front, 32 - 38 = -6 at yaw 70, -6 + 12 = 6 at 88, and 6 -
    // 46 = -40 from 135 on.
    const float round = std::abs(yaw);
    const float sideburn = SmoothStep(48, 70, round) * (fringe + 6) - SmoothStep(70, 88, round) * 12;
    return fringe - sideburn - SmoothStep(98, 135, round) * 46;
}

/// Frames the face, and falls to `length` everywhere else.
float LongLine(float yaw, float fringe, float length) {
    return Lerp(fringe, length, SmoothStep(42, 72, std::abs(yaw)));
}

/// Points in the fringe, `depth` degrees long.
float Tufts(float yaw, float depth) { return std::abs(yaw) < 45 ? std::cos(Radians(yaw * 12)) * depth : 0; }

/// A parting at that yaw, from which the fringe sweeps down both ways.
float Parted(float yaw, float parting) { return 46 - std::min(std::abs(yaw - parting) * 0.46F, 26.0F); }

void Begin(MeshBuilder& mesh) { mesh.Slot(HairColour).Smooth(80).Paint(shade, Colour::white); }

void AddBand(MeshBuilder& mesh, Vector3 place, Vector3 degrees, float radius) {
    // Callers go on with hair after a band without choosing the slot again, so the team colour has
    // to stay between Push and Pop.
    mesh.Push().Slot(TeamLight).Paint(Colour::white).At(place, degrees).Torus(radius, 0.03F, 8, 4).Pop();
}

void Crop(MeshBuilder& mesh) {
    Begin(mesh);
    // The tufts repeat every 30 degrees. 48 columns put a vertex at every 7.5, which catches peaks
    // and troughs; the default 36 would sample at 0, 10 and 20 and miss the troughs.
    AddCap(mesh, {.edge = [](float yaw) { return ShortLine(yaw, 32) + Tufts(yaw, 4); }, .columns = 48});
}

void SideParting(MeshBuilder& mesh) {
    Begin(mesh);
    AddCap(mesh, {[](float yaw) { return ShortLine(yaw, Parted(yaw, 30)); }, 0.028F});
}

void Bob(MeshBuilder& mesh) {
    Begin(mesh);
    AddCap(mesh, {[](float yaw) { return LongLine(yaw, 23, -42); }, 0.032F, 0.65F});
}

void Long(MeshBuilder& mesh) {
    Begin(mesh);
    const auto edge = [](float yaw) {
        // The waves repeat every 40 degrees, and yaw -180 and 180 both give a cosine of -1, so the
        // line meets itself at the back, at -58 - 26 - 4 = -88.
        const float length = -58 - SmoothStep(85, 130, std::abs(yaw)) * 26 + std::cos(Radians(yaw * 9)) * 4;
        return LongLine(yaw, Parted(yaw, -10), length);
    };
    AddCap(mesh, {edge, 0.03F, 0.92F});
}

void Ponytail(MeshBuilder& mesh) {
    Begin(mesh);
    AddCap(mesh, {[](float yaw) { return ShortLine(yaw, Parted(yaw, -20)); }});
    const Vector3 root = OnHead(180, 2, 0.03F);
    AddBand(mesh, root, {90, 0, 0}, 0.045F);
    // The outline is drawn upwards from its root; turning it by -166 makes it hang, 14 degrees off
    // the vertical and away from the neck.
    mesh.At(root + Vector3{0, 0.05F, -0.05F}, {-166, 0, 0})
        .Lathe({{0, 0}, {0.06F, 0.025F}, {0.085F, 0.11F}, {0.06F, 0.22F}, {0, 0.33F}}, 8);
}

void Bunches(MeshBuilder& mesh) {
    Begin(mesh);
    AddCap(mesh, {.edge = [](float yaw) { return ShortLine(yaw, 25) + Tufts(yaw, 3); }, .columns = 48});
    mesh.Mirrored([&](int) {
        const Vector3 root = OnHead(112, 2, 0.025F);
        AddBand(mesh, root, {0, 22, 75}, 0.04F);
        mesh.At(root + Vector3{0.035F, 0.04F, -0.015F}, {0, 22, -156})
            .Lathe({{0, 0}, {0.055F, 0.025F}, {0.072F, 0.1F}, {0.048F, 0.18F}, {0, 0.25F}}, 8);
    });
}

void Braids(MeshBuilder& mesh) {
    Begin(mesh);
    AddCap(mesh, {[](float yaw) { return LongLine(yaw, Parted(yaw, 0), -30); }});
    mesh.Mirrored([&](int) {
        Vector3 place = OnHead(78, -32, 0.012F);
        for (const float radius : {0.052F, 0.047F, 0.042F, 0.036F}) {
            mesh.At(place).Sphere(radius, 6);
            place += Vector3{-0.012F, -0.058F, 0.022F};
        }
        // The loop leaves `place` one step below the last bead. Going back up by 0.022 puts the
        // band 0.058 - 0.022 = 0.036 under that bead's centre, which is its radius.
        AddBand(mesh, place + Vector3{0, 0.022F, -0.008F}, {}, 0.02F);
    });
}

void Afro(MeshBuilder& mesh) {
    Begin(mesh);
    AddCap(
        mesh,
        {.edge = [](float yaw) { return ShortLine(yaw, 33); }, .lift = 0.03F, .columns = 24, .top = shade});
    mesh.At({0, 0.13F, -0.075F}, {}, {1.08F, 0.9F, 0.94F}).Ico(0.31F, 2, 0.05F, 3);
}

void Spikes(MeshBuilder& mesh) {
    Begin(mesh);
    AddCap(mesh, {.edge = [](float yaw) { return ShortLine(yaw, 34) + Tufts(yaw, 3); },
                  .lift = 0.018F,
                  .columns = 48});
    const Vector2 roots[]{{0, 48},   {38, 50},   {-38, 50}, {0, 76},   {80, 54},  {-80, 54},
                          {130, 60}, {-130, 60}, {180, 40}, {125, 30}, {-125, 30}};
    for (const auto [yaw, pitch] : roots)
        mesh.At(OnHead(yaw, pitch), {(90 - pitch) * 0.75F, yaw, 0})
            .Lathe({{0.075F, -0.02F}, {0.05F, 0.06F}, {0, 0.135F}}, 5);
}

void TopKnot(MeshBuilder& mesh) {
    Begin(mesh);
    AddCap(mesh, {[](float yaw) { return ShortLine(yaw, Parted(yaw, 0)); }});
    mesh.At(OnHead(180, 72, 0.095F), {}, {1, 0.9F, 1}).Sphere(0.1F, 10);
    AddBand(mesh, OnHead(180, 72, 0.03F), {-18, 0, 0}, 0.07F);
}

}  // namespace

std::vector<Recipe> HairStyles() {
    return {{"crop", Crop},         {"sideparting", SideParting}, {"bob", Bob},       {"longhair", Long},
            {"ponytail", Ponytail}, {"bunches", Bunches},         {"braids", Braids}, {"afro", Afro},
            {"spikes", Spikes},     {"topknot", TopKnot}};
}

}  // namespace qs::pieces
