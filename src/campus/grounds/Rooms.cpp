/*
 * Furnishes the campus rooms and lists them in one table, which joins each place of the ground
 * plan to an icon, a floor colour and the function that models its furniture. These functions
 * measure from the room's centre, with the back wall towards -z. Studio, built from BackWall and
 * Rug, is the common start of several rooms, which then add their own props. Whoever calls furnish
 * must already have moved the scene to the room's centre, since the functions do not do so.
 */
#include "campus/grounds/Rooms.h"

#include "campus/grounds/Furniture.h"
#include "campus/grounds/Plants.h"

namespace qs {

using namespace palette;
using namespace props;

namespace {

/// The room's name on the back wall, and plants in its back corners.
void BackWall(Scenery& scene, const Room& room) {
    scene.At({{0, 0, -5.6F}},
             [&] { DisplayBoard(scene, room.place.name, room.icon, room.place.colour, 5.6F); });
    for (const float x : {-6.2F, 6.2F}) scene.At({{x, 0, -5.2F}}, PotPlant);
}

void Rug(Scenery& scene, Colour colour) {
    // The border lies 0.005 below the inner tile, so that the two do not flicker where they
    // overlap. It shows 0.2 wide on each side: (11 - 10.6) / 2 and (3.4 - 3) / 2.
    scene.mesh.Paint(colour).At({0, level::rim, 1}).Tile({11, 3.4F});
    scene.mesh.Paint(Lerp(colour, chalk, 0.55F)).At({0, level::plaza, 1}).Tile({10.6F, 3});
}

void Studio(Scenery& scene, const Room& room) {
    BackWall(scene, room);
    Rug(scene, room.place.colour);
}

void Cafeteria(Scenery& scene, const Room& room) {
    MeshBuilder& mesh = scene.mesh;
    BackWall(scene, room);
    scene.Block(teal, {0, 0, -4}, {6, 0.7F, 0.9F});
    // Drawn only: the solid counter beneath ends at 0.7. What stands on this worktop starts at 0.7
    // + 0.07 = 0.77.
    mesh.Paint(oak).At({0, 0.7F, -4}).Block({6.2F, 0.07F, 1.05F}, 0.02F);
    mesh.Paint(stone)
        .At({-2.2F, 0.77F, -4.1F})
        .Block({0.9F, 0.55F, 0.55F}, 0.05F)
        .Paint(ink)
        .At({-2.2F, 0.85F, -3.82F})
        .Block({0.6F, 0.22F, 0.02F});
    for (int cake = 0; cake < 5; ++cake) {
        const Vector3 at{float(cake) * 0.7F - 0.5F, 0.77F, -3.9F};
        mesh.Paint(chalk)
            .At(at)
            .Cylinder(0.26F, 0.03F, 10)
            .Paint(cream, Bright(cake))
            .At(at)
            .Cylinder(0.19F, 0.2F, 10, 0.03F);
    }
    // At runs its model before it returns, so the captured index is still alive and the tables
    // take coral, sky, gold and violet in turn.
    int index = 0;
    for (const Vector3 at : {Vector3{-5.2F, 0, -3}, {-2.3F, 0, -1.5F}, {2.3F, 0, -1.5F}, {5.2F, 0, -3}}) {
        scene.At({at}, [&] { CafeTable(scene, Bright(index++)); });
    }
}

void MakerSpace(Scenery& scene, const Room& room) {
    MeshBuilder& mesh = scene.mesh;
    Studio(scene, room);
    for (const float side : {1.0F, -1.0F}) {
        scene.At({{side * 4.4F, 0, -5.4F}}, Shelves);
        scene.At({{side * 3, 0, -2.6F}}, [&] {
            Table(scene, {3.6F, 1.2F}, oak);
            for (const float x : {-1.1F, 0.2F}) {
                // This Push holds until the Pop that ends the last chain in the loop; the parts
                // between are measured from the tabletop.
                mesh.Push({x, tableHeight, 0})
                    .Paint(ink)
                    .Block({0.7F, 0.08F, 0.6F})
                    .At({0, 0.65F, 0})
                    .Block({0.7F, 0.08F, 0.12F});
                mesh.Mirrored([&](int) { mesh.At({0.32F, 0, 0}).Block({0.06F, 0.7F, 0.1F}); });
                // Gives the four cones different colours: on side 1 the sums 4.8 and 7.4 become 4
                // and 7, teal and sky; on side -1, 2.8 and 5.4 become 2 and 5, gold and blossom.
                mesh.Paint(Bright(int(x * 2 + side + 6))).At({0, 0.08F, 0}).Cone(0.16F, 0.3F, 5, 0.07F).Pop();
            }
            mesh.Paint(coral).At({1.25F, tableHeight, 0}, {0, 20, 0}).Block({0.6F, 0.26F, 0.3F}, 0.04F);
        });
    }
}

void Auditorium(Scenery& scene, const Room& room) {
    // The plan gives the screen in campus coordinates, but the scene's frame is already at the
    // room, so the centre is taken off.
    const Vector3 screen = plan::auditoriumScreen.position - room.place.centre;
    // The front of this backing is 0.05 behind the screen (-0.15 + 0.2 / 2), so it frames the
    // picture without covering it.
    scene.Block(ink, {0, 0, screen.z - 0.15F}, {plan::auditoriumScreenSize.x + 0.4F, 3.05F, 0.2F});
    for (const float side : {1.0F, -1.0F}) {
        // The folds are 0.52 across but only 0.42 apart, so they overlap into a closed curtain.
        for (float x = 2.6F; x < 6.6F; x += 0.42F)
            scene.mesh.Paint(berry.Shaded(0.7F), berry.Shaded(1.1F))
                .At({side * x, 0, -5.55F})
                .Cylinder(0.26F, 3, 6);
        scene.At({{side * 3.2F, 0, -4.8F}}, Loudspeaker);
        for (const float z : {-2.4F, -0.9F}) {
            for (float x = 1.5F; x < 5.5F; x += 0.65F)
                scene.At({{side * x, 0, z}, 180}, [&] { Chair(scene, coral); });
            // One box for the row: the seven chairs stand at 1.5 to 5.4 and the box spans 1.25 to
            // 5.65. Between the two sides this leaves an aisle of 2.5, wider than the carpet.
            scene.Solid({side * 3.45F, 0, z}, {4.4F, 0.5F, 0.5F});
        }
    }
    scene.mesh.Paint(berry).At({0, level::plaza, 0.4F}).Tile({2, 11});
}

void Gallery(Scenery& scene, const Room& room) {
    BackWall(scene, room);
    for (const float side : {1.0F, -1.0F}) {
        // Turns the wall's front to the middle of the room: at x = 6.5 the yaw is -90, which faces
        // -x. The pictures hang at 0.1, just before the wall's face at 0.075.
        scene.At({{side * 6.5F, 0, -1.8F}, -side * 90}, [&] {
            scene.Block(chalk, {}, {5, 2.1F, 0.15F});
            for (const float x : {-1.6F, 0.0F, 1.6F})
                scene.At({{x, 1.25F, 0.1F}}, [&] { Picture(scene, {1.2F, 0.9F}); });
        });
        scene.At({{side * 4.2F, 0, -4.8F}, -side * 20}, Easel);
        scene.At({{side * 3, 0, -1.6F}, 180}, [&] { Sofa(scene, side > 0 ? teal : coral); });
    }
    scene.At({{0, 0, -3}}, Plinth);
}

void TechStudio(Scenery& scene, const Room& room) {
    Studio(scene, room);
    int index = 0;
    for (const float x : {-5.0F, -3.2F, 3.2F, 5.0F})
        scene.At({{x, 0, -2.6F}}, [&] { Workstation(scene, Bright(index++)); });
    scene.At({{0, 0, -3}}, Robot);
    for (const float x : {-4.8F, -3.8F, 3.8F, 4.8F}) {
        scene.Block(x < 0 ? violet : ink, {x, 0, -5.3F}, {0.85F, 1.6F, 0.7F});
        // The panel is 0.01 in front of the cabinet's face at -4.95, or it would be hidden inside.
        // Glow(0) ends the glow before the next cabinet.
        scene.mesh.Paint(teal, lime)
            .Glow()
            .At({x, 1.15F, -4.94F}, {0, 180, 0})
            .Panel({0.6F, x < 0 ? 0.5F : 0.08F})
            .Glow(0);
    }
}

void FilmStudio(Scenery& scene, const Room& room) {
    Studio(scene, room);
    scene.Block(lime, {-4.5F, 0, -5.5F}, {2.9F, 2.4F, 0.15F});
    // Continues the backdrop's colour across the floor, in the same width and reaching under the
    // wall so that no gap shows. The camera and both lights below are turned towards it.
    scene.mesh.Paint(lime).At({-4.5F, level::plaza, -4.4F}).Tile({2.9F, 2.2F});
    scene.At({{-4.2F, 0, -1.7F}, 185}, FilmCamera);
    scene.At({{-2.3F, 0, -2.6F}, 225}, StudioLight);
    scene.At({{-6.1F, 0, -2.4F}, 145}, StudioLight);
    scene.At({{0, 0, -3.8F}}, [&] { Sofa(scene, gold); });
    scene.At({{4.3F, 0, -3.2F}}, [&] { Workstation(scene, sky); });
    for (const float x : {3.0F, 5.6F}) scene.At({{x, 0, -3.4F}}, Loudspeaker);
}

void DesignStudio(Scenery& scene, const Room& room) {
    Studio(scene, room);
    for (const float x : {-5.6F, -4.2F, -2.8F}) scene.At({{x, 0, -2.6F}, 12}, Easel);
    scene.At({{-4.4F, 0, -5.4F}}, Shelves);
    scene.At({{0, 0, -2.8F}}, [&] { Workstation(scene, blossom); });
    scene.Block(blossom, {4.4F, 0, -5.5F}, {2.7F, 2.3F, 0.15F});
    scene.At({{4.4F, 0, -4.4F}}, [&] { Chair(scene, chalk); });
    scene.At({{2.6F, 0, -2.8F}, 135}, StudioLight);
    scene.At({{4.6F, 0, -1.8F}, 180}, FilmCamera);
}

void AnimationStudio(Scenery& scene, const Room& room) {
    Studio(scene, room);
    for (const float side : {1.0F, -1.0F}) {
        scene.Block(oak, {side * 4.4F, 0, -5.6F}, {2.8F, 2.1F, 0.15F});
        for (int frame = 0; frame < 6; ++frame) {
            // Lays six pictures out in two rows of three. Frame 5 has column 5 % 3 - 1 = 1 and the
            // lower row, so on side 1 it hangs at x = 5.28, y = 0.95.
            scene.At({{side * 4.4F + float(frame % 3 - 1) * 0.88F, frame < 3 ? 1.65F : 0.95F, -5.5F}},
                     [&] { Picture(scene, {0.68F, 0.48F}); });
        }
        for (const float x : {3.2F, 5.0F})
            scene.At({{side * x, 0, -2.6F}}, [&] { Workstation(scene, x > 4 ? violet : gold); });
    }
    scene.At({{0, 0, -3}}, Plinth);
}

}  // namespace

const std::vector<Room>& Rooms() {
    constexpr Colour boards = Lerp(oak, cream, 0.45F);
    // Built on the first call and shared from then on, so the returned reference stays valid for
    // later callers.
    static const std::vector<Room> rooms{
        {plan::cafeteria, "local_cafe", cream, Cafeteria},
        {plan::makerSpace, "build", concrete, MakerSpace},
        {plan::auditorium, "theaters", Lerp(slate, violet, 0.4F), Auditorium},
        {plan::gallery, "palette", boards, Gallery},
        {plan::studios[int(Faction::creativeTech)], "memory", concrete, TechStudio},
        {plan::studios[int(Faction::filmArts)], "videocam", Lerp(slate, concrete, 0.5F), FilmStudio},
        {plan::studios[int(Faction::visualCommunication)], "brush", boards, DesignStudio},
        {plan::studios[int(Faction::animationArts)], "gesture", boards, AnimationStudio},
    };
    return rooms;
}

}  // namespace qs
