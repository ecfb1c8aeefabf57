/*
 * Turns a BuildingStyle into the parts of a two-storey building: floors, walls, furniture, door
 * frame and roof. For each storey the constructor makes one list of walls, from which both the
 * drawn mesh and the solid boxes are cut, so that what is seen and what blocks agree. The helpers
 * work in the building's own space, with the origin at the middle of the footprint and at floor
 * level; the constructor then moves the result to its place. Multiplying an x by style.hand
 * mirrors the layout, so one set of numbers serves both buildings.
 */
#include "campus/grounds/BuildingModel.h"

#include "campus/grounds/Furniture.h"
#include "campus/grounds/Plants.h"
#include "campus/grounds/Rooms.h"
#include "campus/grounds/StreetProps.h"

namespace qs {

using namespace palette;
using namespace props;

namespace {

constexpr float wallHeight = BuildingModel::wallHeight;
constexpr float lowHeight = BuildingModel::loweredWallHeight;
constexpr Vector2 doorSize = BuildingModel::doorSize;
constexpr float thickness = 0.3F;

// In a building's own space, with the entrance in the east.
constexpr float east = 14;
// Half the depth, so the outer walls stand at z -9 and 9. The door frame is placed by
// style.Entrance(), half of place.size.y from the centre, so that size has to agree with this.
constexpr float north = 9;
constexpr float corridor = 3;  // Its south wall.
// The stairs climb from x 2 to x -6.5, a run of 8.5, before style.hand mirrors them. They fill the
// strip from stairSide to the north wall.
constexpr float stairFoot = 2;
constexpr float stairHead = -6.5F;
constexpr float stairSide = 6.4F;

/// A straight wall that faces +z of its spot, with doorways at those places along it.
struct Wall {
    Spot middle;
    float length;
    bool outside;
    // ForEachStretch walks along the wall from its low end, so a doorway out of order would give a
    // stretch of negative length.
    std::vector<float> doorways;  ///< In rising order.
};

// Four outer walls and two inner ones; only the ground storey has an entrance. The inner walls are
// shortened by one thickness to end at the faces of the walls they meet: the corridor wall is 28 -
// 0.3 = 27.7 long. Its doorways at -7 and 7 are symmetrical, so they need no mirroring.
std::vector<Wall> WallsOf(const BuildingStyle& style, int storey) {
    const std::vector<float> entrance = storey == 0 ? std::vector{style.hand * 7} : std::vector<float>{};
    return {{{{0, 0, north}, 0}, 2 * east, true, entrance},
            {{{0, 0, -north}, 180}, 2 * east, true},
            {{{east, 0, 0}, 90}, 2 * north, true},
            {{{-east, 0, 0}, -90}, 2 * north, true},
            {{{0, 0, corridor}, 0}, 2 * east - thickness, false, {-7, 7}},
            {{{0, 0, (corridor - north) / 2}, 90}, corridor + north - thickness, false}};
}

/// Calls `piece` with the middle and the length of each stretch between the doorways.
void ForEachStretch(const Wall& wall, const std::function<void(float middle, float length)>& piece) {
    // For the corridor wall, 27.7 long with doorways at -7 and 7, the pieces are 5.55 long around
    // -11.075, 11.4 around 0 and 5.55 around 11.075. Without doorways only the last call runs, and
    // it covers the whole wall.
    float start = -wall.length / 2;
    for (const float doorway : wall.doorways) {
        const float end = doorway - doorSize.x / 2;
        piece((start + end) / 2, end - start);
        start = doorway + doorSize.x / 2;
    }
    piece((start + wall.length / 2) / 2, wall.length / 2 - start);
}

void Facade(MeshBuilder& mesh, const Wall& wall) {
    // Bays come out near 2.8 wide but fill the wall exactly: 28 gives ten of 2.8, and 18 gives six
    // of 3. An entrance at 7 falls in the middle of a bay, and since the next windows are 2.8
    // away, the limit of 2 drops just that one.
    const int bays = int(std::round(wall.length / 2.8F));
    const float bay = wall.length / float(bays);
    for (int index = 0; index < bays; ++index) {
        const float x = (float(index) + 0.5F) * bay - wall.length / 2;
        const bool isDoor =
            std::ranges::any_of(wall.doorways, [x](float door) { return std::abs(door - x) < 2; });
        if (!isDoor) mesh.At({x, 1.1F, thickness / 2}).Group([&] { Window(mesh, {1.5F, 1.5F}, chalk); });
    }
    mesh.Paint(cream).At({0, wallHeight - 0.22F, 0.12F}).Block({wall.length, 0.2F, thickness});
    // One post per wall is enough, because the four outer walls are turned so that their +x ends
    // fall on four different corners. Its top is 0.01 above the cornice, which keeps the two faces
    // from coinciding.
    mesh.At({wall.length / 2, 0, 0}).Block({0.7F, wallHeight - 0.01F, 0.7F});
}

void DrawWall(MeshBuilder& mesh, const Wall& wall, Colour paint) {
    const Colour colour = wall.outside ? paint : cream;
    ForEachStretch(wall, [&](float middle, float length) {
        mesh.Paint(colour).At({middle, -0.03F, 0}).Block({length, wallHeight - 0.02F, thickness});
        mesh.Paint(wall.outside ? cream.Shaded(0.92F) : oak)
            .At({middle, -0.03F, 0})
            .Block({length + 0.02F, 0.35F, thickness + 0.1F});
    });
    // The piece above the door ends at wallHeight - 0.05, level with the top of the stretches
    // beside it.
    for (const float doorway : wall.doorways) {
        mesh.Paint(colour)
            .At({doorway, doorSize.y, 0})
            .Block({doorSize.x, wallHeight - doorSize.y - 0.05F, thickness});
    }
    if (wall.outside) Facade(mesh, wall);
}

// Called once for the foot of the walls and once for the rest, so the upper part can be switched
// separately. Doorways stay open to the full height, as the piece drawn above a door gets no
// solid.
void SolidWalls(Scenery& scene, const std::vector<Wall>& walls, float from, float to) {
    for (const Wall& wall : walls) {
        scene.At(wall.middle, [&] {
            ForEachStretch(wall, [&](float middle, float length) {
                scene.Solid({middle, from, 0}, {length, to - from, thickness});
            });
        });
    }
}

/// Boards of two tones between two corners, and on the upper floor the slab that bears them.
void Boards(Scenery& scene, Vector2 from, Vector2 to, Colour colour, bool bearing) {
    // Mirroring can swap the two x values, hence the abs; the y values must come in rising order.
    const Vector2 size{std::abs(to.x - from.x), to.y - from.y};
    const Vector2 middle = (from + to) / 2;
    if (bearing) {
        scene.mesh.Paint(cream).At({middle.x, -0.25F, middle.y}).Block({size.x, 0.22F, size.y});
        scene.Solid({middle.x, -0.25F, middle.y}, {size.x, 0.25F, size.y});
    }
    // Rounding up keeps a board at most 1 wide: a floor 7.5 across gets 8 boards of 0.9375.
    const int count = int(std::ceil(size.x));
    const float width = size.x / float(count);
    for (int board = 0; board < count; ++board) {
        const float x = middle.x - size.x / 2 + (float(board) + 0.5F) * width;
        scene.mesh.Paint(colour.Shaded(board % 2 ? 0.96F : 1))
            .At({x, level::path + 0.002F, middle.y})
            .Tile({width, size.y});
    }
}

// Heights are compared exactly, so a room must be placed at precisely 0 or plan::upperFloor to be
// found.
std::vector<Room> RoomsOf(const BuildingStyle& style, int storey) {
    std::vector<Room> rooms;
    std::ranges::copy_if(Rooms(), std::back_inserter(rooms), [&](const Room& room) {
        return style.place.Covers(room.place.centre) &&
               room.place.centre.y == float(storey) * plan::upperFloor;
    });
    return rooms;
}

void Floors(Scenery& scene, const BuildingStyle& style, int storey) {
    const float hand = style.hand;
    const bool upper = storey == 1;
    const Colour hall = Lerp(oak, cream, 0.25F);
    for (const Room& room : RoomsOf(style, storey)) {
        const float x = room.place.centre.x - style.place.centre.x;
        Boards(scene, {x - 7, -north}, {x + 7, corridor}, room.floor, upper);
    }
    Boards(scene, {-east, corridor}, {east, stairSide}, hall, upper);
    Boards(scene, {hand * stairFoot, stairSide}, {hand * east, north}, hall, upper);
    Boards(scene, {-hand * east, stairSide}, {hand * stairHead, north}, hall, upper);
    // The boards leave a hole over the stairs. Railings close its long side and the end above the
    // stair foot; the end at the stair head stays open for people to step off.
    if (upper) {
        Railing(scene, {hand * stairHead, 0, stairSide - 0.06F}, {hand * stairFoot, 0, stairSide - 0.06F},
                slate);
        Railing(scene, {hand * stairFoot, 0, stairSide}, {hand * stairFoot, 0, north - 0.2F}, slate);
        return;
    }
    // The stairs stop at the inner face of the north wall: from 6.4 to 8.85, which makes them 2.45
    // wide around z 7.625.
    const Spot middle{{hand * (stairFoot + stairHead) / 2, 0, (stairSide + north - thickness / 2) / 2},
                      -hand * 90};
    scene.Stairs(style.roof, middle,
                 {north - thickness / 2 - stairSide, plan::upperFloor, stairFoot - stairHead});
    scene.GroundSign("Upstairs", {{hand * (stairFoot + 1.2F), 0, middle.position.z}, middle.yaw}, 0.36F, ink,
                     "arrow_upward");
}

void Furnish(Scenery& scene, const BuildingStyle& style, int storey) {
    for (const Room& room : RoomsOf(style, storey)) {
        // The height is dropped because the constructor raises the whole storey; keeping it would
        // lift the upper rooms twice.
        const Vector3 centre = (room.place.centre - style.place.centre).WithY(0);
        scene.At({centre}, [&] { room.furnish(scene, room); });
        scene.GroundSign(room.place.name, {{centre.x, 0, corridor + 1.1F}, 180}, 0.34F, ink, room.icon);
        scene.Lamp(centre + Vector3{0, 2.8F, -1}, 14, lamplight);
        // The corridor's lamp hangs just over the lowered walls, which it would light white.
        scene.Lamp({centre.x, 2.8F, 5}, 10, lamplight, true, 0.4F);
    }
    // These pieces stand clear of the stairwell, x -6.5 to 2 before mirroring, so the same spots
    // suit both storeys. The sofa's colour index differs on each: 4 and 5 where hand is 1, 2 and 3
    // where it is -1.
    scene.At({{style.hand * 11.6F, 0, 8.2F}, 180},
             [&] { Sofa(scene, Bright(storey + int(style.hand) + 3)); });
    scene.At({{-style.hand * 13.4F, 0, 6}, style.hand * 90}, Shelves);
    scene.At({{style.hand * 13.2F, 0, 3.8F}}, PotPlant);
    // By the front wall, facing the door: out of the way of a camera that looks into the rooms.
    scene.At({{-style.hand * 10.6F, 0, 8.1F}, style.hand * 55}, Easel);
}

void DoorFrame(Scenery& scene, const BuildingStyle& style) {
    scene.At({style.Entrance() - style.place.centre}, [&] {
        scene.mesh.Paint(chalk).Mirrored([&](int) {
            // The posts reach 0.05 into the opening, which covers the cut ends of the wall.
            scene.mesh.At({doorSize.x / 2 + 0.1F, -0.03F, 0}).Block({0.3F, doorSize.y, 0.5F}, 0.04F);
        });
        scene.mesh.At({0, doorSize.y - 0.05F, 0}).Block({doorSize.x + 0.6F, 0.2F, 0.55F}, 0.04F);
        scene.Lamp({0, 2.4F, 1.6F});
    });
}

void Roof(Scenery& scene, const BuildingStyle& style) {
    MeshBuilder& mesh = scene.mesh;
    scene.Block(cream, {0, -0.02F, 0}, {2 * east + 1.2F, 0.35F, 2 * north + 1.2F}, 0.08F);
    mesh.Paint(style.roof.Shaded(0.88F), style.roof.Shaded(1.12F))
        .At({0, 0.33F, 0})
        .Roof({2 * east + 1, 4.6F, 2 * north + 1}, 7);
    // The roof is only drawn, so the camera keeps out of it by boxes that step in towards the ridge.
    scene.CameraScreen({0, 0.33F, 0}, {2 * east + 1, 2.3F, 2 * north + 1});
    // The lower box ends at 2.63, half way up the 4.6 rise, where a gabled roof is half as deep:
    // 9.5 of 19. This one ends at 4.93, the height of the ridge.
    scene.CameraScreen({0, 2.63F, 0}, {2 * east + 1, 2.3F, north + 0.5F});
    for (const float x : {-8.4F, -2.8F}) {
        mesh.Push({style.hand * x, 0.8F, north - 2.6F}).Paint(style.walls).Block({2, 1.7F, 3});
        scene.CameraScreen({style.hand * x, 0.8F, north - 2.6F}, {2, 2.6F, 3});
        mesh.Paint(style.roof).At({0, 1.7F, 0}, {0, 90, 0}).Roof({3.4F, 0.9F, 2.5F});
        mesh.At({0, 0.5F, 1.5F}).Group([&] { Window(mesh, {1.1F, 0.95F}, chalk); }).Pop();
    }
    for (const float x : {-5.0F, 5.0F}) mesh.Paint(brick).At({x, 3.4F, -1.5F}).Block({1.4F, 2.6F, 1}, 0.06F);

    // A gable with the building's letter, and an awning, mark the entrance from afar.
    scene.At({{style.hand * 7, 0.3F, north}}, [&] {
        mesh.Paint(style.walls)
            .At({0, 0, -2.4F})
            .Plate({{-3.6F, 0}, {3.6F, 0}, {3.6F, 0.8F}, {0, 3.6F}, {-3.6F, 0.8F}}, 5.4F);
        mesh.Paint(style.roof).Mirrored([&](int) {
            // The tilt follows the gable's edge, which drops 2.8 over 3.6: about 37.9 degrees.
            mesh.At({2, 2.2F, -2.3F}, {0, 0, -37.9F}).Box({5.2F, 0.25F, 6}, 0.06F);
        });
        mesh.Paint(ink).At({0, 1.5F, 0.3F}, {90, 0, 0}).Cylinder(1.05F, 0.1F, 20);
        scene.Sign(style.letter, {{0, 1.52F, 0.42F}}, 1.5F, gold);
        for (int stripe = -4; stripe <= 4; ++stripe) {
            // An odd negative stripe leaves -1, which still counts as true, so the colours
            // alternate across zero.
            mesh.Paint(stripe % 2 ? chalk : style.roof)
                .At({float(stripe) * 0.48F, -3.85F, 0.9F}, {18, 0, 0})
                .Box({0.48F, 0.07F, 1.6F});
        }
    });
}

}  // namespace

BuildingModel::BuildingModel(const BuildingStyle& style) {
    for (int index = 0; index < 2; ++index) {
        const std::vector<Wall> walls = WallsOf(style, index);
        const auto model = [&](const std::function<void(Scenery&)>& part) {
            return Scenery::Model([&](Scenery& scene) {
                scene.At({style.place.centre.WithY(float(index) * wallHeight)}, [&] { part(scene); });
            });
        };
        Storey& storey = storeys[index];
        storey.floor = model([&](Scenery& scene) {
            Floors(scene, style, index);
            SolidWalls(scene, walls, 0, lowHeight);
        });
        storey.wallTops = model([&](Scenery& scene) { SolidWalls(scene, walls, lowHeight, wallHeight); });
        storey.furniture = model([&](Scenery& scene) { Furnish(scene, style, index); });

        // Built without the shift that model applies, so whoever places this mesh must supply both
        // the building's centre and the storey's height.
        MeshBuilder mesh;
        for (const Wall& wall : walls)
            mesh.At(wall.middle.position, {0, wall.middle.yaw, 0}).Group([&] {
                DrawWall(mesh, wall, style.walls);
            });
        storey.walls = mesh.Build();
    }
    doorFrame = Scenery::Model(
        [&](Scenery& scene) { scene.At({style.place.centre}, [&] { DoorFrame(scene, style); }); });
    roof = Scenery::Model([&](Scenery& scene) {
        scene.At({style.place.centre.WithY(2 * wallHeight)}, [&] { Roof(scene, style); });
    });
}

}  // namespace qs
