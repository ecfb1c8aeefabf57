/*
 * Builds props out of simple shapes around the origin of the scene's current spot, so callers
 * place them with scene.At. Shapes go into scene.mesh, while plain boxes added with Solid stand in
 * for them as obstacles. Larger props reuse smaller ones, such as chairs and tripods. Some draw on
 * scene.Roll, so the order of calls affects how they turn out.
 */
#include "campus/grounds/Furniture.h"

namespace qs::props {

using namespace palette;

namespace {

void Tripod(Scenery& scene, float height) {
    scene.mesh.Paint(slate).Around(3,
                                   [&](int) { scene.mesh.Tube({{0, 0, 0.35F}, {0, height, 0}}, 0.025F, 4); });
    // The box is 1 high whatever the tripod's height, which is 0.9 under the film camera and 1.4
    // under the light.
    scene.Solid({}, {0.5F, 1, 0.5F});
}

}  // namespace

void Table(Scenery& scene, Vector2 size, Colour top) {
    MeshBuilder& mesh = scene.mesh;
    mesh.Paint(top).At({0, tableHeight - 0.07F, 0}).Block({size.x, 0.07F, size.y}, 0.02F);
    mesh.Paint(slate).Mirrored(
        [&](int) { mesh.At({size.x / 2 - 0.12F, 0, 0}).Block({0.06F, tableHeight - 0.07F, size.y - 0.2F}); });
    // One box fills the space under the top as well, so nothing can pass between the legs.
    scene.Solid({}, {size.x, tableHeight, size.y});
}

// Faces +z, with its back at z -0.2. It adds no solid, so a prop that includes chairs blocks only
// by its own box.
void Chair(Scenery& scene, Colour colour) {
    scene.mesh.Paint(slate).Cone(0.18F, 0.3F, 5, 0.04F);
    scene.mesh.Paint(colour)
        .At({0, 0.3F, 0})
        .Block({0.42F, 0.07F, 0.42F}, 0.03F)
        .At({0, 0.36F, -0.2F}, {-8, 0, 0})
        .Block({0.42F, 0.38F, 0.06F}, 0.03F);
}

void CafeTable(Scenery& scene, Colour chairs) {
    scene.mesh.Paint(slate).Cone(0.25F, tableHeight, 6, 0.04F);
    scene.mesh.Paint(chalk).At({0, tableHeight - 0.05F, 0}).Cylinder(0.55F, 0.05F, 12);
    scene.mesh.Paint(chairs).At({0.15F, tableHeight, 0.1F}).Cone(0.05F, 0.1F, 6, 0.065F);
    // The chairs stand 120 degrees apart, and the extra 180 turns them to face the table.
    for (const float heading : {30.0F, 150.0F, 270.0F})
        scene.At({OnCircle(heading, 0.85F), heading + 180}, [&] { Chair(scene, chairs); });
    scene.Solid({}, {1, tableHeight, 1});
}

void Sofa(Scenery& scene, Colour colour) {
    MeshBuilder& mesh = scene.mesh;
    scene.Block(colour, {}, {2, 0.38F, 0.8F}, 0.08F);
    mesh.Paint(colour.Shaded(0.9F)).At({0, 0, -0.35F}).Block({2.2F, 0.8F, 0.25F}, 0.09F);
    mesh.Mirrored([&](int) { mesh.At({1.02F, 0, 0}).Block({0.22F, 0.55F, 0.8F}, 0.08F); });
    mesh.Paint(cream).At({0.6F, 0.52F, -0.12F}, {-20, 0, 10}).Box({0.36F, 0.34F, 0.12F}, 0.05F);
}

void Shelves(Scenery& scene) {
    scene.Block(oak, {0, 0, -0.2F}, {1.9F, 1.6F, 0.12F}, 0.02F);
    scene.Solid({}, {1.9F, 1.2F, 0.4F});
    for (const float height : {0.08F, 0.6F, 1.12F}) {
        scene.mesh.Paint(oak).At({0, height - 0.05F, 0}).Block({1.9F, 0.05F, 0.4F});
        // Steps of at least 0.15 keep books 0.13 wide from overlapping. The last can start just
        // short of 0.85 and so end before 0.915, within the shelf's half width of 0.95.
        for (float x = -0.8F; x < 0.85F; x += scene.Roll(0.15F, 0.26F)) {
            scene.mesh.Paint(Bright(int(scene.Roll(0, 6))))
                .At({x, height, 0})
                .Block({0.13F, scene.Roll(0.26F, 0.4F), 0.26F});
        }
    }
}

void Workstation(Scenery& scene, Colour screen) {
    MeshBuilder& mesh = scene.mesh;
    Table(scene, {1.5F, 0.75F}, chalk);
    // Until the Pop below, heights are measured from the table top. The chair is added after it
    // and so stands on the floor.
    mesh.Push({0, tableHeight, 0});
    mesh.Paint(ink)
        .At({0, 0, -0.18F})
        .Block({0.12F, 0.2F, 0.06F})
        .At({0, 0.13F, -0.14F})
        .Block({0.8F, 0.5F, 0.04F}, 0.015F);
    mesh.Paint(stone).At({0, 0, 0.17F}).Block({0.5F, 0.025F, 0.16F});
    mesh.Paint(screen, Lerp(screen, chalk, 0.5F))
        .Glow()
        .At({0, 0.38F, -0.115F}, {0, 180, 0})
        .Panel({0.73F, 0.43F})
        .Pop();
    scene.At({{0, 0, 0.7F}, 180 + scene.Roll(-25, 25)}, [&] { Chair(scene, slate); });
}

void Picture(Scenery& scene, Vector2 size) {
    MeshBuilder& mesh = scene.mesh;
    const int scheme = int(scene.Roll(0, 6));
    mesh.Paint(chalk).Box({size.x + 0.1F, size.y + 0.1F, 0.04F});
    // Scales what follows, so that the picture spans -0.5 to 0.5 both ways whatever its size.
    mesh.Push({0, 0, 0.025F}, {}, {size.x, size.y, 1});
    mesh.Paint(Lerp(Bright(scheme), chalk, 0.6F), Bright(scheme)).At({}, {0, 180, 0}).Panel({1, 1});
    // The inverse scale undoes the stretching and keeps the disc round. It sits on x and z because
    // the disc is turned upright, which makes its z the picture's height.
    mesh.Paint(cream)
        .At({scene.Roll(-0.3F, 0.3F), 0.22F, 0.003F}, {90, 0, 0}, {1 / size.x, 1, 1 / size.y})
        .Disc(size.y * 0.14F, 10);
    for (int hill = 1; hill <= 2; ++hill) {
        // Layers step forward to avoid coinciding: the disc at 0.003, then the hills at 0.005 and
        // 0.01. The nearer hill has the lower peak, so the farther one shows above it.
        const float z = 0.005F * float(hill);
        const Vector3 peak{scene.Roll(-0.4F, 0.4F), 0.3F - 0.22F * float(hill), z};
        mesh.Paint(Bright(scheme + hill).Shaded(0.85F)).Face({{0.5F, -0.5F, z}, peak, {-0.5F, -0.5F, z}});
    }
    mesh.Pop();
}

void Easel(Scenery& scene) {
    MeshBuilder& mesh = scene.mesh;
    mesh.Paint(oak).Tube({{0, 0, -0.45F}, {0, 1.5F, -0.06F}}, 0.025F, 4);
    mesh.Mirrored([&](int) { mesh.Tube({{0.35F, 0, 0.05F}, {0.05F, 1.55F, -0.06F}}, 0.025F, 4); });
    scene.At({{0, 1, 0.05F}}, [&] { Picture(scene, {0.75F, 0.6F}); });
    scene.Solid({}, {0.7F, 1.2F, 0.5F});
}

void DisplayBoard(Scenery& scene, const std::string& heading, const std::string& icon, Colour colour,
                  float width) {
    scene.Block(colour, {}, {width, 2.5F, 0.2F}, 0.06F);
    // Red and green alone decide the lettering: 0.9 and 0.8 add up to 1.7 and get dark ink, 0.3
    // and 0.5 get chalk.
    scene.Sign(heading, {{0, 1.7F, 0.12F}}, 0.36F, colour.r + colour.g > 1.5F ? ink : chalk, icon);
}

void FilmCamera(Scenery& scene) {
    MeshBuilder& mesh = scene.mesh;
    Tripod(scene, 0.9F);
    mesh.Paint(ink)
        .At({0, 0.9F, 0})
        .Block({0.26F, 0.3F, 0.5F}, 0.03F)
        .At({0, 1.05F, 0.25F}, {90, 0, 0})
        .Cone(0.08F, 0.25F, 8, 0.14F);
    for (const float z : {0.14F, -0.16F})
        mesh.Paint(stone).At({0.04F, 1.34F, z}, {0, 0, 90}).Cylinder(0.15F, 0.08F, 10);
}

void StudioLight(Scenery& scene) {
    Tripod(scene, 1.4F);
    // The quarter turn of 45 degrees lines the four-sided cone up with the square tile, which lies
    // 0.01 beyond its mouth.
    scene.mesh.Push({0, 1.55F, -0.15F}, {105, 0, 0}).Paint(ink).At({}, {0, 45, 0}).Cone(0.12F, 0.4F, 4, 0.5F);
    scene.mesh.Paint(cream).Glow().At({0, 0.41F, 0}).Tile({0.62F, 0.62F}).Pop();
}

void Loudspeaker(Scenery& scene) {
    scene.Block(ink, {}, {0.55F, 1.15F, 0.45F}, 0.03F);
    for (const float height : {0.35F, 0.82F})
        scene.mesh.Paint(gold).At({0, height, 0.225F}, {90, 0, 0}).Cone(0.18F, 0.03F, 10, 0.06F);
}

void Robot(Scenery& scene) {
    MeshBuilder& mesh = scene.mesh;
    scene.Block(stone, {0, 0.25F, 0}, {0.7F, 0.7F, 0.5F}, 0.08F);
    mesh.Paint(chalk).At({0, 1, 0}).Block({0.6F, 0.45F, 0.5F}, 0.09F);
    mesh.Paint(coral).At({0, 1.45F, 0}).Cylinder(0.02F, 0.2F, 4).At({0, 1.68F, 0}).Ico(0.07F, 0);
    // The side number tells the two passes apart, so one hand is raised to 1.15 and the other
    // hangs at 0.45.
    mesh.Mirrored([&](int side) {
        mesh.Paint(ink).At({0.25F, 0, 0}).Block({0.2F, 0.28F, 0.65F}, 0.08F);
        mesh.Paint(coral).Tube({{0.35F, 0.8F, 0}, {0.55F, 0.7F, 0.1F}, {0.62F, side ? 1.15F : 0.45F, 0.2F}},
                               0.06F, 5);
        mesh.Paint(teal).Glow().At({0.14F, 1.24F, 0.25F}).Box({0.12F, 0.14F, 0.02F}).Glow(0);
    });
}

void Plinth(Scenery& scene) { scene.Block(chalk, {}, {0.8F, 0.7F, 0.8F}, 0.04F); }

}  // namespace qs::props
