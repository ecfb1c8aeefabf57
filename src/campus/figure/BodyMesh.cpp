/*
 * Models the figure out of simple solids and painted faces, each tied to a material slot and to
 * one or two bones. The builder keeps its slot, bone, paint and glow until they are set again, so
 * the order of the calls matters. BodyMesh joins head, trunk and mirrored limbs and then adds the
 * blend shapes, while HeadMesh takes the head alone. Both are modelled at their first call and
 * shared from then on.
 */
#include "campus/figure/BodyMesh.h"

#include "campus/figure/Anatomy.h"

namespace qs {
namespace {

using namespace anatomy;

/// The slots that the dresser fills. The shoes' material is white, so the face's own colours go there too.
enum Slot { Skin, Shoes, Calves, Seat, Knees, Socks, Sleeves, Shirt, Cuffs };

constexpr Colour ink = Colour::Hex(0x2A2135);
constexpr Colour legShade = Colour::Hex(0xDDD6DC);
constexpr Colour shadowed = Colour::Hex(0xE4DEE6);

/// An oval painted on the face; its size is in degrees.
void PaintOval(MeshBuilder& mesh, Vector2 at, Vector2 size, float lift, int corners) {
    // The sizes are measured from the middle to the edge: with size {6, 9.2} the oval spans 12
    // degrees across and 18.4 up. The outline starts at the top, and with 12 corners the fourth
    // lies at at.x - size.x.
    MeshBuilder::Path outline;
    for (int i = 0; i < corners; ++i) {
        const float angle = 2 * pi * float(i) / float(corners);
        outline.push_back(OnHead(at.x - std::sin(angle) * size.x, at.y + std::cos(angle) * size.y, lift));
    }
    mesh.Face(outline);
}

/// A crescent with its corners turned up. Its upper and lower edges are degrees from the mouth's middle.
void PaintSmile(MeshBuilder& mesh, float halfWidth, float upper, float lower, float lift) {
    // Step runs from -3 to 3, and the sine sets the points closer together towards the corners. At
    // either end the power is 0, so both edges meet at the corner's height; in the middle it is 1,
    // which gives `upper` or `lower`. The corner rises with the square of the width: a half width
    // of 10.5 gives about 3.1 degrees, 8 gives about 1.8, so the narrow smile fits inside the wide
    // one.
    const auto point = [&](int step, float middle) {
        const float side = std::sin(Radians(30 * float(step)));
        const float corner = halfWidth * halfWidth / 36;
        return OnHead(side * halfWidth, mouthPitch + Lerp(corner, middle, std::pow(1 - side * side, 0.7F)),
                      lift);
    };
    for (int step = -3; step < 3; ++step)
        mesh.Face({point(step + 1, upper), point(step, upper), point(step, lower), point(step + 1, lower)});
}

// Works around the origin, since HeadMesh wants it there; BodyMesh moves it to headCentre.
void ModelHead(MeshBuilder& mesh) {
    mesh.Smooth(80).Slot(Skin).Bone(Head).Paint(Colour::white).Glow(0.22F);  // A face should not be lost in
                                                                             // shade.
    mesh.At({}, {}, headRadii).Sphere(1, 18);
    mesh.Paint(Colour::Hex(0xFFE4DC));
    mesh.At(OnHead(0, -12, -0.004F), {}, {1.2F, 0.9F, 1}).Sphere(0.02F, 6);
    mesh.Mirrored([&](int) {
        mesh.Paint(Colour::Hex(0xFFEDE8))
            .At(OnHead(90, -9, -0.008F), {0, -20, 0}, {0.75F, 1, 0.6F})
            .Sphere(0.05F, 6);
        mesh.Paint(Colour::Hex(0xFFC9C4));
        PaintOval(mesh, {37, -17}, {8, 5}, 0.002F, 8);

        // Each layer of the eye is lifted further off the skin, 3, 5 and then 7 millimetres for
        // the glint, so that no two share a surface. The white is set 0.7 degrees outwards and is
        // larger than the ink, which leaves a rim of 2.1 degrees on the outer side and 0.7 on the
        // inner.
        mesh.Slot(Shoes).Bone(Eyes).Paint(Colour::white);
        PaintOval(mesh, {eyeYaw + 0.7F, eyePitch}, {7.4F, 10.2F}, 0.003F, 12);
        mesh.Paint(ink);
        PaintOval(mesh, {eyeYaw, eyePitch}, {6, 9.2F}, 0.005F, 12);
        mesh.Bone(Brows).Paint(Colour::Hex(0x33262E));
        mesh.Tube({OnHead(eyeYaw - 6, browPitch), OnHead(eyeYaw, browPitch + 1.5F),
                   OnHead(eyeYaw + 7, browPitch - 0.5F)},
                  0.007F, 3);
    });

    // Both glints lie on the same side, as one light would put them.
    mesh.Slot(Shoes).Bone(Eyes).Paint(Colour::white).Glow(0.6F);
    // Outside Mirrored, because a mirrored offset of 1.6 would put the glints on opposite sides.
    for (const float yaw : {-eyeYaw, eyeYaw})
        PaintOval(mesh, {yaw + 1.6F, eyePitch + 3.6F}, {2.1F, 2.6F}, 0.007F, 6);
    mesh.Glow(0.2F).Bone(Mouth);
    PaintSmile(mesh.Paint(Colour::Hex(0x5E1F2E)), 10.5F, 0.5F, -8, 0.005F);
    PaintSmile(mesh.Paint(Colour::white), 8, -0.4F, -2.6F, 0.0065F);
    PaintOval(mesh.Paint(Colour::Hex(0xF5838B)), {0, mouthPitch - 5.8F}, {3.8F, 1.7F}, 0.0065F, 6);
    // The trunk and the limbs set no glow of their own.
    mesh.Glow(0);
}

void ModelTrunk(MeshBuilder& mesh) {
    const Vector3 flattened{1, 1, 0.82F};
    mesh.Smooth(70).Slot(Seat).Bone(Hips).Paint(legShade);
    mesh.At({}, {}, flattened).Lathe({{0, 0.285F}, {0.125F, 0.31F}, {0.148F, 0.41F}}, 12);

    // Bones and paint both change gradually up the shirt, from the hips at 0.38 to the chest at
    // 0.54, so that it bends at the waist without a crease. Its hem at 0.385 hangs outside the top
    // edge of the seat at 0.41 and hides it.
    mesh.Slot(Shirt).Bones(Hips, {0, 0.38F, 0}, Chest, {0, 0.54F, 0}).Paint(shadowed, Colour::white);
    mesh.At({}, {}, flattened)
        .Lathe({{0.13F, 0.385F},
                {0.162F, 0.385F},
                {0.16F, 0.48F},
                {0.148F, 0.58F},
                {0.128F, 0.665F},
                {0.06F, 0.715F}},
               12);

    // A white collar, and the college's badge.
    mesh.Slot(Shoes).Bone(Chest).Paint(Colour::white);
    mesh.At({}, {}, {1, 1, 0.9F}).Lathe({{0.108F, 0.678F}, {0.098F, 0.706F}, {0.06F, 0.73F}}, 12);
    mesh.At({-0.058F, 0.595F, 0.114F}, {82, -22, 0}).Disc(0.022F, 6);
}

void ModelArm(MeshBuilder& mesh, int side) {
    // The elbow bends over 7 centimetres: above 0.54 a point follows the upper arm, below 0.47 the
    // forearm. Adding the side, 0 or 1, picks the bone of that side.
    const Vector3 blend{0, 0.035F, 0};
    mesh.Smooth(80).Bones(Arm + side, elbow + blend, Forearm + side, elbow - blend).Paint(Colour::white);
    // Moves only the axis sideways, so the heights in the profiles still count from the soles.
    mesh.Push(shoulder.WithY(0));
    mesh.Slot(Sleeves).Lathe(
        {{0.036F, 0.53F}, {0.05F, 0.53F}, {0.053F, 0.645F}, {0.036F, 0.685F}, {0, 0.695F}}, 8);
    mesh.Slot(Cuffs).Lathe({{0, 0.39F}, {0.04F, 0.39F}, {0.043F, 0.48F}, {0.044F, 0.535F}}, 8);
    mesh.Pop();
    // After the Pop, as the hand's place already includes the distance from the middle.
    mesh.Slot(Skin).Bone(Forearm + side).At(hand, {}, {0.95F, 1.05F, 1}).Sphere(0.05F, 7);
}

void ModelLeg(MeshBuilder& mesh, int side) {
    const Vector3 blend{0, 0.035F, 0};
    mesh.Smooth(80).Bones(Thigh + side, knee + blend, Shin + side, knee - blend);
    mesh.Push(thigh.WithY(0));
    mesh.Paint(legShade);
    // Each piece from here to the calves starts 5 millimetres below the top of the next one down
    // and is wider there, so no gap shows. The separate slots let each stretch of the leg have its
    // own material.
    mesh.Slot(Seat).Lathe({{0.05F, 0.245F}, {0.066F, 0.245F}, {0.072F, 0.35F}, {0.04F, 0.39F}}, 8);
    mesh.Slot(Knees).Lathe({{0.045F, 0.175F}, {0.057F, 0.175F}, {0.061F, 0.25F}}, 8);
    mesh.Slot(Calves).Lathe({{0.051F, 0.12F}, {0.054F, 0.18F}}, 8);
    mesh.Slot(Socks).Lathe({{0.049F, 0.07F}, {0.051F, 0.12F}}, 8);

    // Stretches the round profile into a shoe: 0.066 becomes about 0.102 along z, and with the
    // shift it reaches 0.130 in front of the leg's axis and 0.074 behind it.
    mesh.Slot(Shoes).Bone(Foot + side).Push({0, 0, 0.028F}, {}, {1, 1, 1.55F});
    mesh.Paint(Colour::Hex(0x39405F)).Lathe({{0, 0}, {0.064F, 0}, {0.066F, 0.022F}}, 8);
    mesh.Paint(Colour::white).Lathe({{0.066F, 0.022F}, {0.06F, 0.062F}, {0.038F, 0.09F}, {0, 0.098F}}, 8);
    mesh.Pop().Pop();
}

/// 1 at that height, fading to 0 over `reach` above and below it.
float Near(float y, float height, float reach) { return 1 - SmoothStep(0, reach, std::abs(y - height)); }

/// Widens the trunk by a share that depends on the height, and leaves head, arms and shoes alone.
template <class Widening>
auto TrunkShape(Widening widening) {
    // Returns how far a point moves, not where it ends up. It goes by position alone, so moving or
    // thickening a part in the mesh may call for new limits here.
    return [widening](Vector3 point) {
        const bool isArm = std::hypot(std::abs(point.x) - shoulder.x, point.z) < 0.056F &&
                           std::abs(point.x) > 0.1F && point.y > 0.29F;
        if (point.y > neck.y - 0.04F || point.y < 0.1F) return Vector3{};
        const Vector2 share = widening(point.y);
        // An arm shifts sideways as a whole and keeps its thickness. With a share of 0.24 it moves
        // 0.158 * 0.24, about 0.038, outwards, along with the widened trunk.
        if (isArm) return Vector3{std::copysign(shoulder.x, point.x) * share.x, 0, 0};
        return Vector3{point.x * share.x, 0, point.z * share.y};
    };
}

}  // namespace

const MeshPtr& BodyMesh() {
    static const MeshPtr body = [] {
        MeshBuilder mesh;
        mesh.At(headCentre).Group([&] { ModelHead(mesh); });
        ModelTrunk(mesh);
        mesh.Mirrored([&](int side) {
            ModelArm(mesh, side);
            ModelLeg(mesh, side);
        });
        mesh.BlendShape("Slim",
                        TrunkShape([](float y) { return Vector2{-0.2F, -0.2F} * Near(y, 0.45F, 0.45F); }));
        mesh.BlendShape("Full",
                        TrunkShape([](float y) { return Vector2{0.24F, 0.48F} * Near(y, 0.46F, 0.34F); }));
        // Adds width at the hips, takes it away at the waist and adds depth at the chest. The
        // ranges overlap: at 0.48 the hips still give about 0.008, so the waist narrows by 0.152
        // rather than 0.16.
        mesh.BlendShape("Curved", TrunkShape([](float y) {
                            return Vector2{0.18F, 0.18F} * Near(y, 0.34F, 0.16F) -
                                   Vector2{0.16F, 0.1F} * Near(y, 0.48F, 0.09F) +
                                   Vector2{0, 0.2F} * Near(y, 0.585F, 0.08F);
                        }));
        return mesh.Build();
    }();
    return body;
}

const MeshPtr& HeadMesh() {
    static const MeshPtr head = [] {
        MeshBuilder mesh;
        ModelHead(mesh);
        return mesh.Build();
    }();
    return head;
}

}  // namespace qs
