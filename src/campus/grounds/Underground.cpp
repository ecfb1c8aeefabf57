/*
 * Models the dungeon and the arena below the campus as one Scenery, built once on the first call
 * of Underground. Both are drawn around their own origin, with the top of a solid floor at y 0,
 * and moved to their plan centres, while portals and torches are placed in campus coordinates.
 * TorchPlaces is the one list of torch positions and can be called from outside.
 */
#include "campus/grounds/Models.h"
#include "campus/grounds/StreetProps.h"

namespace qs {

using namespace palette;
using namespace props;

namespace {

constexpr Colour dungeonStone = Colour::Hex(0x8F88AD);
constexpr float wallHeight = 4.2F;  // An avatar 5 m above the floor would count as falling.

void Portal(Scenery& scene, Colour glow, const std::string& text) {
    for (const float side : {1.5F, -1.5F}) scene.Block(stone, {side, 0, 0}, {0.6F, 2.9F, 0.8F}, 0.08F);
    scene.mesh.Paint(slate).At({0, 2.8F, 0}).Block({4, 0.75F, 0.9F}, 0.08F);
    // Fills the gap between the posts, whose inner faces are at 1.2 either side.
    scene.mesh.Paint(glow, chalk).Glow().At({0, 0, -0.3F}).Block({2.4F, 2.8F, 0.1F}).Glow(0);
    scene.Sign(text, {{0, 3.17F, 0.47F}}, 0.42F, chalk);
    scene.Lamp({0, 1.5F, 1.5F}, 7, glow, false);
    // One walks through the pane, and the posts are too slender to count, so a lens backing up to the wall
    // behind would see nothing but the glow.
    scene.CameraScreen({}, {4, 3.6F, 0.9F});
}

void Barrel(Scenery& scene) {
    scene.mesh.Paint(bark, oak).Lathe({{0.34F, 0}, {0.44F, 0.5F}, {0.34F, 1}, {0, 1}}, 9);
    // The hoops sit half way between the ends and the belly, where the radius is (0.34 + 0.44) / 2
    // = 0.39.
    for (const float height : {0.25F, 0.75F})
        scene.mesh.Paint(slate).At({0, height, 0}).Torus(0.39F, 0.03F, 9, 3);
    scene.Solid({}, {0.75F, 1, 0.75F});
}

void Hoard(Scenery& scene) {
    MeshBuilder& mesh = scene.mesh;
    scene.Block(berry, {}, {1.3F, 0.6F, 1.1F});
    scene.Block(amber, {0, 0, -0.6F}, {1.5F, 2.3F, 0.25F}, 0.08F);
    mesh.Paint(gold).Glow(0.35F).Mirrored([&](int) {
        mesh.At({0.75F, 0, 0})
            .Block({0.22F, 0.95F, 1.1F}, 0.06F)
            .At({2.1F, 0, 0})
            .Cone(1.1F, 0.6F, 7)
            .At({3, 0, 0.6F})
            .Cone(0.6F, 0.3F, 6);
    });
    scene.Sign("Good things come to those who wait\n(about four minutes)", {{0, 3.2F, -0.85F}}, 0.36F, gold);
}

/// Courses of large blocks, along x.
void StoneWall(Scenery& scene, float length) {
    constexpr int courses = 4;
    const int blocks = int(length / 2);
    for (int index = 0; index < courses * blocks; ++index) {
        const int course = index / blocks;
        // Odd courses shift by 1, half a block, to break the joints. For a length of 20, even
        // courses run from -10.5 to 9.5 and odd ones from -9.5 to 10.5, which is why the solid box
        // is 1 longer than the wall.
        const float x = float(index % blocks) * 2 + 0.5F + float(course % 2) - length / 2;
        scene.mesh.Paint(dungeonStone.Shaded(scene.Roll(0.8F, 1.05F) - float(course) * 0.07F));
        scene.mesh.At({x, float(course) * wallHeight / courses, 0})
            .Block({2, wallHeight / courses, 1}, 0.07F);
    }
    scene.Solid({}, {length + 1, wallHeight, 1});
}

void Dungeon(Scenery& scene) {
    const Vector2 size = plan::dungeon.size;
    scene.Solid({0, -2, 0}, {size.x + 2, 2, size.y + 2});
    for (float x = 1 - size.x / 2; x < size.x / 2; x += 2) {
        for (float z = 1 - size.y / 2; z < size.y / 2; z += 2) {
            // True for a column of tiles centred on x 0, which takes a fitting width: 30 gives
            // centres at -14, -12 and so on through 0, while 28 gives -1 and 1 and no carpet.
            const bool carpet = std::abs(x) < 1;
            scene.mesh.Paint(carpet ? berry : dungeonStone.Shaded(scene.Roll(0.75F, 0.95F)))
                .At({x, level::plaza, z})
                .Tile({carpet ? 2 : 1.92F, carpet ? 2 : 1.92F});
        }
    }
    // Lies under the slabs and shows as dark joints, since a slab of 1.92 leaves 0.08 free in its
    // cell of 2; the carpet leaves none.
    scene.mesh.Paint(ink).At({0, level::lawn, 0}).Tile(size);
    for (const float side : {1.0F, -1.0F}) {
        scene.At({{0, 0, side * (size.y / 2 + 0.5F)}}, [&] { StoneWall(scene, size.x); });
        scene.At({{side * (size.x / 2 + 0.5F), 0, 0}, 90}, [&] { StoneWall(scene, size.y); });
        for (const float z : {-6.0F, 0.0F, 6.0F}) {
            scene.Block(dungeonStone, {side * 8, 0, z}, {1.1F, 3.6F, 1.1F}, 0.12F);
            scene.mesh.Paint(stone)
                .At({side * 8, 0, z})
                .Block({1.5F, 0.4F, 1.5F}, 0.08F)
                .At({side * 8, 3.5F, z})
                .Block({1.5F, 0.35F, 1.5F}, 0.08F);
        }
        for (const Vector3 at : {Vector3{13.8F, 0, 10.8F}, {12.8F, 0, 11}, {14, 0, 9.7F}, {14, 0, -10.8F}})
            scene.At({{side * at.x, 0, at.z}}, Barrel);
        scene.Block(oak, {side * 12.6F, 0, -10.9F}, {1.1F, 1.1F, 1.1F});
    }
    scene.At({{0, 0, 11}, 180}, Hoard);
}

void Arena(Scenery& scene) {
    MeshBuilder& mesh = scene.mesh;
    const float radius = plan::arena.size.x / 2 - 1;
    // Reaches radius + 4, past the stands, which end at radius + 3.
    scene.Solid({0, -2, 0}, {radius * 2 + 8, 2, radius * 2 + 8});
    mesh.Push({0, level::plaza, 0}).Paint(gold).Disc(1.5F);
    // Ring starts truncate to 1, 3, 5, 7, 9 and so on, and modulo 4 picks out 1, 5 and 9, so the
    // two tones alternate. The last ring may run past the radius, under the stands.
    for (float ring = 1.5F; ring < radius; ring += 1.9F)
        mesh.Paint(int(ring) % 4 == 1 ? sand : Lerp(sand, rust, 0.25F)).Sector(ring, ring + 1.9F, 0, 360);
    // Ends the lift to the plaza level, so the stands start from y 0.
    mesh.Pop();
    for (int part = 0; part < 24; ++part) {
        const float heading = float(part) * 15;
        for (int tier = 0; tier < 3; ++tier) {
            mesh.Paint(tier == 0 ? Bright(part / 2) : sand.Shaded(1 - float(tier) * 0.1F));
            mesh.Sector(radius + float(tier), radius + float(tier) + 1, heading, heading + 15,
                        1.7F + float(tier) * 0.8F);
        }
        // One box as high as the top tier, 1.7 + 2 * 0.8 = 3.3, backs all three tiers, so the
        // stands act as a wall; the banners start at that height.
        scene.Solid(OnCircle(heading, radius + 1.5F), {4, 3.3F, 3}, heading);
        if (part % 3 == 0)
            scene.At({OnCircle(heading, radius + 2.5F, 3.3F), heading},
                     [&] { Banner(scene, Bright(part / 3), "whatshot"); });
    }
    scene.GroundSign("Pop or be popped", {{0, 0, -3.4F}, 180}, 0.9F, berry);
}

}  // namespace

std::vector<Vector3> TorchPlaces() {
    // These are campus coordinates, so a torch must not be placed from within the dungeon's or the
    // arena's own spot.
    std::vector<Vector3> places;
    for (const float x : {-5.5F, 5.5F}) {
        for (const float z : {-7.0F, 0.0F, 7.0F}) places.push_back(plan::dungeon.At(x, z));
    }
    for (float heading = 45; heading < 360; heading += 90)
        places.push_back(plan::arena.centre + OnCircle(heading, 10));
    return places;
}

const Scenery& Underground() {
    static const Scenery underground = Scenery::Model([](Scenery& scene) {
        scene.castsShadows = false;
        scene.At({plan::dungeon.centre}, Dungeon);
        scene.At({plan::arena.centre}, Arena);
        scene.At(dungeonExit, [&] { Portal(scene, sky, "Back to daylight"); });
        scene.At(arenaExit, [&] { Portal(scene, lime, "Back to campus"); });
        for (const Vector3 place : TorchPlaces()) scene.At({place}, Torch);
    });
    return underground;
}

}  // namespace qs
