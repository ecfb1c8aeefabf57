/*
 * Models the pond, the grove and the grotto as one Scenery, built once on the first call of Wilds.
 * Pond and grotto are drawn around their own origin and moved to their plan centres, the grotto
 * also turned by 22 degrees, while the grove's parts are placed in campus coordinates. Random
 * rolls vary reeds, leaves and rocks within fixed ranges.
 */
#include "campus/grounds/Models.h"
#include "campus/grounds/Plants.h"
#include "campus/grounds/StreetProps.h"

namespace qs {

using namespace palette;
using namespace props;

namespace {

void Reeds(Scenery& scene) {
    for (int index = 0; index < 5; ++index) {
        scene.mesh.Push({scene.Roll(-0.5F, 0.5F), 0, scene.Roll(-0.4F, 0.4F)},
                        {scene.Roll(-8, 8), 0, scene.Roll(-8, 8)});
        const float height = scene.Roll(0.7F, 1.2F);
        scene.mesh.Paint(pine, lime)
            .Cone(0.04F, height + 0.3F, 3)
            .Paint(bark)
            .At({0, height - 0.15F, 0})
            .Cylinder(0.04F, 0.22F, 4)
            .Pop();
    }
}

void Pond(Scenery& scene) {
    MeshBuilder& mesh = scene.mesh;
    const float radius = plan::pondWaterRadius;
    mesh.Paint(sand).At({0, level::rim, 0}).Sector(radius - 0.2F, radius + 1.8F, 0, 360);
    mesh.Push({0, 0.04F, 0}).Glow(0.15F);
    mesh.Paint(Lerp(water, chalk, 0.65F)).Sector(radius - 0.3F, radius, 0, 360);
    // The disc reaches 0.05 under the ring's inner edge, so that no gap shows between them.
    mesh.Paint(Lerp(water, chalk, 0.2F))
        .Sector(radius - 2, radius - 0.3F, 0, 360)
        .Paint(water)
        .Disc(radius - 1.95F, 36)
        .Pop();

    // One shape serves both the drawing and the collision, so that avatars stand on what is seen.
    const auto islet = [](MeshBuilder& target) { target.Cone(3.2F, 0.16F, 12, 2.3F); };
    islet(mesh.Paint(sand));
    scene.SolidShape(islet);
    // Lies 0.004 above the islet's flat top at 0.16, so that the two surfaces don't flicker
    // through each other.
    mesh.Paint(grass).At({0, 0.164F, 0}).Disc(2.1F, 12);
    scene.At({{-1.2F, 0.15F, 1}}, [&] { RoundTree(scene, blossom); });

    for (int index = 0; index < 22; ++index) {
        // The least distance of 4.2 keeps pads off the islet, whose radius is 3.2. A pad lies
        // 0.001 higher than the one before, so that overlapping pads don't share a plane.
        const Vector3 pad =
            OnCircle(scene.Roll(0, 360), scene.Roll(4.2F, radius - 1), 0.05F + float(index) * 0.001F);
        // Stopping at 325 degrees cuts the notch of a lily pad.
        mesh.Paint(leaf).At(pad, {0, scene.Roll(0, 360), 0}).Sector(0, scene.Roll(0.3F, 0.5F), 0, 325);
        if (index % 3 == 0) mesh.Paint(blossom, chalk).At(pad).Cone(0.06F, 0.14F, 6, 0.16F);
    }
    // Runs past 360 to wrap round north: the last clump is at 397, or 37, which leaves the bank
    // free of reeds from there to 150.
    for (float heading = 150; heading < 400; heading += 19)
        scene.At({OnCircle(heading, radius + scene.Roll(-0.6F, 0.4F))}, Reeds);
    for (const float heading : {165.0F, 230.0F, 300.0F, 345.0F})
        scene.At({OnCircle(heading, radius + 1.6F), heading}, [&] { Boulder(scene, 0.7F); });
    // A bench faces its own +z, so the half turn points it at the water.
    for (const float heading : {140.0F, 15.0F})
        scene.At({OnCircle(heading, radius + 2.8F), heading + 180}, Bench);
    scene.At({{13.4F, 0, 1}}, LampPost);
    scene.At({{14.5F, 0, -8.8F}, 100}, [&] { NameBoard(scene, "Pond", slate); });
}

void LeafPile(Scenery& scene) {
    constexpr std::array colours{amber, rust, gold, tile};
    scene.mesh.Paint(rust, amber)
        .At({0, level::lawn, 0})
        .Cone(leafPileRadius, 0.16F, 11, leafPileRadius * 0.6F);
    for (int index = 0; index < 90; ++index) {
        // The square root spreads leaves evenly over the area; a plain roll would crowd them in
        // the middle.
        const float distance = std::sqrt(scene.Roll(0, 1)) * (leafPileRadius + 0.5F);
        // The mound slopes down between 0.6 and 1 of its radius, so leaves beyond 0.8 lie lower.
        const Vector3 at =
            OnCircle(scene.Roll(0, 360), distance, distance < leafPileRadius * 0.8F ? 0.19F : 0.08F);
        scene.mesh.Paint(colours[index % 4]).At(at, {scene.Roll(-25, 25), scene.Roll(0, 360), 0});
        scene.mesh.Face({{0, 0, -0.2F}, {-0.12F, 0, 0}, {0, 0, 0.2F}, {0.12F, 0, 0}});
    }
}

/// A deck on stilts, open on the side of the lift.
void TreeHouse(Scenery& scene) {
    const float height = plan::treeHouse.y;
    scene.Block(oak, {0, height - 0.25F, 0}, {5, 0.25F, 5});
    scene.mesh.Paint(pine, teal).At({0, height + 3.1F, 0}, {0, 45, 0}).Cone(4.2F, 1.9F, 4);
    for (int corner = 0; corner < 4; ++corner) {
        const float heading = 45 + 90 * float(corner);
        scene.Block(bark, OnCircle(heading, 3.2F, -0.05F), {0.3F, height + 3.2F, 0.3F});
        // Skipping corner 0 leaves out the rail from heading 45 to 135, which is the +x side.
        if (corner > 0)
            Railing(scene, OnCircle(heading, 3.3F, height), OnCircle(heading + 90, 3.3F, height), oak);
        Bunting(scene, OnCircle(heading, 3.2F, height + 3.1F), OnCircle(heading + 90, 3.2F, height + 3.1F));
    }
    scene.Lamp({0, height + 2, 0});
}

void Grove(Scenery& scene) {
    for (const Vector3 pile : leafPiles) scene.At({pile}, LeafPile);
    // The two moves cancel in height, as TreeHouse builds from the ground up and adds the deck's
    // height itself.
    scene.At({plan::treeHouse}, [&] { scene.At({Vector3::down * plan::treeHouse.y}, TreeHouse); });
    scene.At({{-52.4F, 0, 31}, 160}, [&] { NameBoard(scene, "Grove", pine); });
    for (const Vector3 place : {Vector3{-53.4F, 0, 21}, {-62.2F, 0, 48}, {-46, 0, 47.4F}})
        scene.At({place}, LampPost);
}

void Crystals(Scenery& scene, Colour colour) {
    scene.mesh.Paint(colour.Shaded(0.8F), Lerp(colour, chalk, 0.6F)).Glow(0.8F);
    for (int index = 0; index < 4; ++index) {
        const float height = index == 0 ? scene.Roll(1.2F, 1.8F) : scene.Roll(0.5F, 1);
        scene.mesh.At(OnCircle(float(index) * 120, index == 0 ? 0 : 0.25F),
                      {index == 0 ? 0.0F : 25.0F, float(index) * 120, 0});
        // The root goes 0.1 below the start, so that a crystal leaning by 25 degrees shows no gap
        // at its foot.
        scene.mesh.Lathe({{0.12F, -0.1F}, {0.2F, height * 0.75F}, {0, height}}, 5);
    }
    scene.Solid({}, {0.7F, 1.2F, 0.7F});
    scene.Lamp({0, 1.2F, 0}, 6, colour, false);
}

/// A ring of rocks, open to the sky and, through an arch, to the path at +z.
void Grotto(Scenery& scene) {
    // Rocks stand from heading 27 to 333, which leaves 54 degrees open round +z for the way in.
    for (float heading = 27; heading < 340; heading += 18) {
        scene.At({OnCircle(heading, 10), heading}, [&] { Boulder(scene, scene.Roll(2.3F, 3.1F)); });
        scene.mesh.Paint(pine, leaf)
            .At(OnCircle(heading, 10.4F, 3.4F), {}, {1, 0.45F, 1})
            .Ico(1.7F, 0, 0.15F, int(heading));
        scene.CameraScreen(OnCircle(heading, 10.4F, 2.5F), {3.7F, 1.8F, 3.7F}, heading);
    }
    // The arch's stones hang over the way in with nothing solid to keep the camera out of them.
    for (const float x : {-3.1F, -1.1F, 1.1F, 3.1F}) {
        scene.mesh.Paint(rock, stone)
            .At({x, 5.6F - x * x * 0.17F, 9.6F})
            .Ico(1.45F, 1, 0.18F, int(x * 3 + 20));
        // The box stands on its base, so half of its 3.2 is taken off to centre it on the stone.
        scene.CameraScreen({x, 5.6F - x * x * 0.17F - 1.6F, 9.6F}, Vector3::one * 3.2F);
    }
    int index = 0;
    for (const float heading : {50.0F, 100.0F, 140.0F, 205.0F, 250.0F, 315.0F}) {
        // The count rises before it is tested, so the first cluster is violet and the colours
        // alternate from there.
        scene.At({OnCircle(heading, 6.9F), heading}, [&] { Crystals(scene, ++index % 2 ? violet : teal); });
    }
    scene.mesh.Paint(teal).Glow(0.6F).At(OnCircle(172, 6, 0.02F)).Disc(1.9F, 12).Glow(0);
    scene.At({{4.4F, 0, 13.4F}}, [&] { NameBoard(scene, "Grotto", slate); });
}

}  // namespace

const Scenery& Wilds() {
    static const Scenery wilds = Scenery::Model([](Scenery& scene) {
        scene.At({plan::pond.centre}, Pond);
        Grove(scene);
        scene.At({plan::grotto.centre, 22}, Grotto);
    });
    return wilds;
}

}  // namespace qs
