/*
 * Models a row of seven cottages with lamps between them and a mill, built once on the first call
 * of Village. A cottage's index settles its height and colours, so neighbours differ.
 */
#include "campus/grounds/Models.h"
#include "campus/grounds/Plants.h"
#include "campus/grounds/StreetProps.h"

namespace qs {

using namespace palette;
using namespace props;

namespace {

void Cottage(Scenery& scene, int index) {
    MeshBuilder& mesh = scene.mesh;
    const float height = index % 3 == 1 ? 5.4F : 3.2F;
    scene.Block(Lerp(Bright(index), cream, 0.55F), {0, -0.05F, 0}, {6.4F, height, 5.5F}, 0.08F);
    const Colour roof = index % 2 ? slate : tile;
    mesh.Paint(roof.Shaded(0.9F), roof.Shaded(1.1F))
        .At({0, height - 0.05F, 0})
        .Roof({7.2F, 2.4F, 6.5F}, 0.6F);
    mesh.Paint(brick).At({1.8F, height + 0.8F, -0.6F}).Block({0.7F, 2.1F, 0.7F}, 0.05F);
    mesh.Paint(Bright(index + 3)).At({0, 0, 2.75F}).Block({1.1F, 1.9F, 0.15F}, 0.04F);
    // Turned by 90 degrees, so its 1.8 runs along the wall and its 0.9 sticks out, as in the
    // screen box for it below.
    mesh.Paint(roof).At({0, 2, 3}, {0, 90, 0}).Roof({0.9F, 0.5F, 1.8F});
    // The roofs are only drawn, so the camera keeps out of them by boxes that step in towards the ridge.
    scene.CameraScreen({0, height, 0}, {7.2F, 1.2F, 6.5F});
    scene.CameraScreen({0, height + 1.2F, 0}, {7.2F, 1.2F, 3.25F});
    scene.CameraScreen({0, 2, 3}, {1.8F, 0.5F, 0.9F});
    // A row needs 2 above its sill: a height of 3.2 takes the sill at 1 alone, while 5.4 takes 1
    // and 3.3.
    for (float sill = 1; sill + 2 < height; sill += 2.3F) {
        // Window places its parts from its own origin, so Group carries it to the wall's face at
        // 5.5 / 2 = 2.75.
        mesh.Mirrored(
            [&](int) { mesh.At({2, sill, 2.75F}).Group([&] { Window(mesh, {1.1F, 1.2F}, chalk); }); });
    }
    for (const float side : {2.1F, -2.1F}) scene.At({{side, 0, 3.7F}}, [&] { Hedge(scene, 2); });
}

void Mill(Scenery& scene) {
    MeshBuilder& mesh = scene.mesh;
    mesh.Paint(cream.Shaded(0.85F), cream).At({0, -0.05F, 0}).Cone(3, 9, 8, 2);
    mesh.Paint(tile).At({0, 8.9F, 0}).Lathe({{2.4F, 0}, {1.9F, 1.4F}, {0, 2.6F}}, 8);
    mesh.Paint(bark).At({0, 9.2F, 1.5F}, {90, 0, 0}).Cylinder(0.25F, 1.6F, 6);
    mesh.Paint(teal).At({0, 0, 2.8F}).Block({1.2F, 2, 0.4F}, 0.05F);
    // Two square boxes at 45 degrees to each other come close to the eight-sided tower.
    for (const float yaw : {0.0F, 45.0F}) scene.Solid({}, {4.6F, 9, 4.6F}, yaw);
}

}  // namespace

const Scenery& Village() {
    static const Scenery village = Scenery::Model([](Scenery& scene) {
        for (int index = 0; index < 7; ++index) {
            scene.At({{-28 + 10 * float(index), 0, -71}}, [&] { Cottage(scene, index); });
            // Lamps stand at x -23, -3, 17 and 37, each 5 beyond its cottage.
            if (index % 2 == 0) scene.At({{-23 + 10 * float(index), 0, -66.4F}}, LampPost);
        }
        scene.At(windmill, Mill);
    });
    return village;
}

}  // namespace qs
