/*
 * Models the landmarks and street furniture that stand still, as one Scenery. The larger pieces
 * are drawn around their own origin, and Landmarks() moves and turns them into place with
 * scene.At. Round or open shapes drawn through scene.mesh get plain boxes from scene.Solid to
 * stand for them in collisions. Colour and glow stay set on the mesh until changed, so a glow is
 * put back to 0 after use. IsOpenLawn asks the finished model where trees may stand.
 */
#include "campus/grounds/Models.h"
#include "campus/grounds/Plants.h"
#include "campus/grounds/StreetProps.h"

namespace qs {

using namespace palette;
using namespace props;

namespace {

// The pillars are 1.2 m wide and centred 3.7 m out, which leaves an opening from -3.1 to 3.1. The
// bunting is strung between exactly those two faces, so it has to move with the pillars.
void Gate(Scenery& scene) {
    MeshBuilder& mesh = scene.mesh;
    for (const float side : {1.0F, -1.0F}) {
        scene.Block(brick, {side * 3.7F, -0.05F, 0}, {1.2F, 5, 1.2F}, 0.08F);
        mesh.Paint(cream).At({side * 3.7F, -0.05F, 0}).Block({1.45F, 0.8F, 1.45F}, 0.06F);
        mesh.At({side * 3.7F, 6.1F, 0}).Block({1.3F, 0.25F, 1.3F}, 0.06F);
        mesh.Paint(gold).At({side * 3.7F, 6.7F, 0}).Ico(0.42F);
        // Gives one sign for each face: side 1 has yaw 0 at z 0.52, side -1 has yaw 180 at z
        // -0.52. The lintel is 1 m deep, so both letterings stand 2 cm clear of it.
        scene.Sign("LARKMOOR", {{0, 5.5F, side * 0.52F}, 90 - side * 90}, 0.85F, gold);
        scene.At({{side * 9, 0, 0}}, [&] { Hedge(scene, 9); });
    }
    mesh.Paint(slate).At({0, 4.9F, 0}).Block({9, 1.2F, 1}, 0.08F);
    mesh.Paint(cream).At({0, 6.1F, 0}).Plate({{-3, 0}, {3, 0}, {0, 1.2F}}, 0.7F, 0.05F);
    Bunting(scene, {-3.1F, 4.8F, 0}, {3.1F, 4.8F, 0});
}

// Blocks rise from their foot, so the tower is stacked by adding heights: the clock storey runs
// from 11.8 to 16.1, the cornice from 16 to 16.4, and the roof starts there. The small overlaps
// close the seams.
void ClockTower(Scenery& scene) {
    MeshBuilder& mesh = scene.mesh;
    scene.Block(brick, {0, -0.05F, 0}, {4.6F, 12, 4.6F}, 0.1F);
    mesh.Paint(cream)
        .At({0, -0.05F, 0})
        .Block({5, 1.2F, 5}, 0.08F)
        .At({0, 6, 0})
        .Block({4.9F, 0.3F, 4.9F}, 0.06F);
    mesh.At({0, 11.8F, 0}).Block({5.3F, 4.3F, 5.3F}, 0.12F).At({0, 16, 0}).Block({5.9F, 0.4F, 5.9F}, 0.08F);
    // A cone of four sides is a pyramid, and the 45 degree turn sets its edges parallel to the
    // walls. Its 3.9 m radius reaches the corners, so half a side is about 2.76 m, just inside the
    // cornice's 2.95.
    mesh.Paint(teal.Shaded(0.8F), teal).At({0, 16.4F, 0}, {0, 45, 0}).Cone(3.9F, 5, 4);
    mesh.Paint(gold).At({0, 21.2F, 0}).Cylinder(0.06F, 1.4F, 5).At({0, 21.5F, 0}).Ico(0.3F);
    mesh.Paint(coral).At({0, 22.2F, 0}).Plate({{0, 0}, {1.3F, 0.2F}, {0, 0.45F}}, 0.04F);
    mesh.Around(4, [&](int) {
        // The middle of the clock storey's wall: 11.8 + 4.3 / 2 = 13.95 up and 5.3 / 2 = 2.65 out.
        // The dial and hands are then placed relative to this point.
        mesh.Push({0, 13.95F, 2.65F});
        mesh.Paint(slate).At({}, {90, 0, 0}).Cylinder(1.75F, 0.1F, 20);
        mesh.Paint(chalk).NightGlow().At({}, {90, 0, 0}).Cylinder(1.5F, 0.14F, 20).NightGlow(0);
        // A block turns about its foot, so each hand swings from the centre of the dial. At z 0.17
        // the hands clear the dial, whose front is at 0.14. They are part of the still model, so
        // the time never changes.
        mesh.Paint(ink)
            .At({0, 0, 0.17F}, {0, 0, -55})
            .Block({0.16F, 0.85F, 0.05F})
            .At({0, 0, 0.17F}, {0, 0, 58})
            .Block({0.1F, 1.25F, 0.05F});
        // The windows below are measured from the foot of the tower again, so the dial's frame
        // must be gone first.
        mesh.Pop();
        for (const float height : {3.6F, 8.0F})
            mesh.At({0, height, 2.3F}).Group([&] { Window(mesh, {1, 1.9F}, cream); });
    });
    mesh.Paint(slate).At({0, 0, 2.5F}).Block({1.5F, 2.3F, 0.15F}, 0.05F);
}

void Fountain(Scenery& scene) {
    MeshBuilder& mesh = scene.mesh;
    mesh.Paint(cream.Shaded(0.88F), cream)
        .Lathe({{2.3F, -0.05F}, {2.4F, 0.5F}, {2.05F, 0.5F}, {2.05F, 0.2F}}, 12);
    // The spout ends at 2.15 m. AddFountainSpray starts its drops at 2.1 m, so a change of height
    // here needs one there.
    mesh.Lathe({{0.5F, 0.2F}, {0.25F, 1.1F}, {1.1F, 1.45F}, {0.2F, 1.45F}, {0.12F, 2.1F}, {0, 2.15F}}, 10);
    // The lower water is 5 cm wider than the basin's inner wall, which hides its rim. The upper
    // lies 1 cm above the flat top of the bowl, as two surfaces at one height would flicker.
    mesh.Paint(water).Glow(0.25F).At({0, 0.36F, 0}).Disc(2.1F, 12).At({0, 1.46F, 0}).Disc(0.95F, 10).Glow(0);
    // Three squares, 30 degrees apart, stand in for the round basin. Their twelve corners reach
    // 3.4 / 2 x 1.414 = 2.4 m, the radius of the rim, and between corners the edge falls back to
    // about 1.96 m.
    for (const float yaw : {0.0F, 30.0F, 60.0F}) scene.Solid({}, {3.4F, 0.5F, 3.4F}, yaw);
}

void Well(Scenery& scene) {
    MeshBuilder& mesh = scene.mesh;
    mesh.Paint(rock, stone).Lathe({{0.95F, -0.05F}, {0.95F, 0.7F}, {0.7F, 0.7F}, {0.7F, 0.2F}}, 10);
    mesh.Paint(violet).Glow().At({0, 0.4F, 0}).Disc(0.72F, 10).Glow(0);
    mesh.Paint(bark).Mirrored([&](int) { mesh.At({0.82F, 0.6F, 0}).Block({0.12F, 1.4F, 0.12F}); });
    mesh.Paint(tile).At({0, 1.95F, 0}).Roof({2.3F, 0.7F, 1.7F});
    // The box also fills the mouth, and at 1.3 m it is higher than the 0.7 m wall.
    scene.Solid({}, {1.7F, 1.3F, 1.7F});
}

void Stage(Scenery& scene) {
    MeshBuilder& mesh = scene.mesh;
    const Vector2 screen = plan::stageScreenSize;
    // The plan gives the centre of the screen, but blocks are placed by their foot. This holds
    // because Landmarks() sets the stage down at height 0, so heights here are also heights in the
    // world.
    const float screenFoot = plan::stageScreen.position.y - screen.y / 2;
    scene.Block(oak, {0, -0.05F, 2.4F}, {15, 0.85F, 5.6F});
    // The stairs climb to the top of the stage floor, which is -0.05 + 0.85 = 0.8. The curtains
    // and loudspeakers start from the same height.
    scene.Stairs(oak, {{0, 0, 6.2F}, 180}, {5, 0.8F, 2});
    scene.Block(slate, {0, 0, -0.45F}, {15, 8.2F, 0.5F}, 0.1F);
    // Its back faces the paths along the shore.
    mesh.Paint(berry).At({0, 6.6F, -0.72F}).Block({15, 0.9F, 0.08F}, 0.03F);
    scene.Sign("Larkmoor Live", {{0, 3.6F, -0.74F}, 180}, 1, chalk, "live_tv");
    // Half a metre larger than the screen and a quarter metre lower, so the border is 0.25 m on
    // all four sides.
    mesh.Paint(ink)
        .At({0, screenFoot - 0.25F, -0.15F})
        .Block({screen.x + 0.5F, screen.y + 0.5F, 0.2F}, 0.05F);
    mesh.Paint(berry).At({0, 8.1F, 0.9F}).Block({16, 1.2F, 3.6F}, 0.15F);
    scene.Sign("Larkmoor Live", {{0, 8.7F, 2.72F}}, 0.8F, chalk);
    for (const float side : {1.0F, -1.0F}) {
        // Each fold stands further out and further forward than the last, from x 5.7, z 0.3 to x
        // 7.35, z 1.2. They hang from 8.1 m, where the canopy begins, down to the floor.
        for (int fold = 0; fold < 4; ++fold) {
            mesh.Paint(berry.Shaded(0.7F), berry.Shaded(1.1F))
                .At({side * (5.7F + float(fold) * 0.55F), 0.8F, 0.3F + float(fold) * 0.3F})
                .Cylinder(0.36F, 7.3F, 6);
        }
        scene.Block(ink, {side * 6.4F, 0.8F, 3.9F}, {1.2F, 2, 1});
        for (const float height : {1.4F, 2.25F})
            mesh.Paint(stone).At({side * 6.4F, height, 4.4F}, {90, 0, 0}).Cone(0.35F, 0.05F, 10, 0.12F);
        scene.Lamp({side * 4, 4, 5}, 12, side > 0 ? blossom : sky);
    }
    for (int bulb = -7; bulb <= 7; ++bulb)
        mesh.Paint(lamplight).Glow(0.8F).At({float(bulb), 8, 2.6F}).Ico(0.14F, 0).Glow(0);
    // The benches are turned round to face the stage, with the middle left free as an aisle to the
    // stairs.
    for (const float row : {9.8F, 12.2F}) {
        for (const float x : {-5.4F, -3.2F, 3.2F, 5.4F}) scene.At({{x, 0, row}, 180}, Bench);
    }
}

void Trophy(Scenery& scene) {
    MeshBuilder& mesh = scene.mesh;
    scene.Block(cream, {0, -0.05F, 0}, {1.3F, 1.1F, 1.3F});
    // The last point of the profile is lower than the rim, 1.55 against 1.7, which hollows the top
    // into a cup. The foot sits on the plinth, at -0.05 + 1.1 = 1.05.
    mesh.Paint(amber, gold)
        .At({0, 1.05F, 0})
        .Lathe({{0.45F, 0}, {0.4F, 0.15F}, {0.1F, 0.3F}, {0.1F, 0.7F}, {0.5F, 1}, {0.62F, 1.7F}, {0, 1.55F}},
               10);
    mesh.Mirrored([&](int) { mesh.At({0.65F, 2.3F, 0}, {90, 0, 0}).Torus(0.26F, 0.06F, 8, 4); });
}

void HallOfFame(Scenery& scene) {
    MeshBuilder& mesh = scene.mesh;
    scene.Block(Lerp(slate, sky, 0.25F), {0, -0.05F, -0.6F}, {23, 6, 0.5F});
    for (const float x : {-11.2F, -3.75F, 3.75F, 11.2F}) {
        mesh.Paint(cream.Shaded(0.9F), cream)
            .At({x, -0.05F, 0.2F})
            .Lathe({{0.55F, 0}, {0.55F, 0.4F}, {0.38F, 0.5F}, {0.33F, 5.5F}, {0.55F, 5.7F}, {0.55F, 6}}, 10);
        // The box is 0.8 m wide, between the shaft at about 0.7 and the base at 1.1, and it runs
        // the whole height.
        scene.Solid({x, 0, 0.2F}, {0.8F, 6, 0.8F});
        scene.Lamp({x, 3, 4});
    }
    mesh.Glow(0.45F);  // The hall faces away from the sun, and would look dull.
    mesh.Paint(cream).At({0, 5.9F, -0.1F}).Block({24, 1.2F, 1.9F}, 0.1F);
    mesh.Paint(gold).At({0, 7.1F, -0.1F}).Plate({{-6, 0}, {6, 0}, {0, 1.9F}}, 1.5F, 0.08F).Glow(0);
    scene.Sign("Hall of Fame", {{0, 6.5F, 0.87F}}, 0.85F, slate);
    scene.Sign("", {{0, 7.8F, 0.67F}}, 0.6F, chalk, "star");
    mesh.Paint(gold).At({0, 4.9F, -0.87F}).Block({23, 0.5F, 0.06F}, 0.02F);
    // Turned round and set just behind the wall's back face at z -0.85, so the name can be read
    // from that side too.
    scene.Sign("Hall of Fame", {{0, 2.9F, -0.89F}, 180}, 0.9F, chalk, "emoji_events");
    for (const float side : {1.0F, -1.0F}) scene.At({{side * 10.6F, 0, 6.5F}}, Trophy);
}

void ArenaGate(Scenery& scene) {
    for (const float side : {1.0F, -1.0F}) {
        scene.Block(sand, {side * 1.8F, -0.05F, 0}, {0.9F, 3.4F, 0.9F}, 0.1F);
        scene.At({{side * 3, 0, 0.6F}}, Torch);
    }
    scene.mesh.Paint(rust).At({0, 3.3F, 0}).Block({5, 0.9F, 1.1F}, 0.1F);
    // The glowing panel fills the gateway: the posts' inner faces are 1.35 m from the middle and
    // the lintel begins at 3.3. The solid below closes the same opening, so nobody walks through
    // the gate.
    scene.mesh.Paint(rust, gold).Glow(0.8F).Block({2.7F, 3.3F, 0.1F}).Glow(0);
    scene.Solid({}, {2.7F, 3.3F, 0.2F});
    scene.Sign("Arena", {{0, 3.75F, 0.57F}}, 0.6F, chalk);
    scene.Lamp({0, 2, 2});
}

/// Its far end is open: the one place to step off the island.
void Jetty(Scenery& scene) {
    // Sixteen planks at half-metre steps cover z 0 to 8, with 3 cm gaps between them. The 5 m
    // width matches the gap that Fence leaves from -2.5 to 2.5.
    for (int plank = 0; plank < 16; ++plank) {
        scene.mesh.Paint(oak.Shaded(plank % 2 ? 0.92F : 1))
            .At({0, -0.12F, 0.25F + float(plank) / 2})
            .Block({5, 0.12F, 0.47F});
    }
    // One box with its top level with the planks, so that the gaps are not felt underfoot.
    scene.Solid({0, -1, 4}, {5, 1, 8});
    for (const float side : {2.45F, -2.45F}) {
        Railing(scene, {side, 0, 0}, {side, 0, 7.9F}, cream);
        for (const float z : {4.0F, 7.6F}) scene.mesh.Paint(bark).At({side, -4, z}).Cylinder(0.18F, 3.9F, 6);
    }
    scene.GroundSign("Mind the gap", {{0, 0, 6.8F}}, 0.55F, ink);
}

/// Only its southern half has furniture; the northern lies on the driving green.
void AroundTheHub(Scenery& scene) {
    // Both lists are indexed by faculty, in the order of plan::studios, so they must be kept in
    // step with it. The headings mirror each other across the north-south line: 145 with 215, and
    // 118 with 242.
    constexpr std::array icons{"memory", "videocam", "brush", "gesture"};
    constexpr std::array headings{215.0F, 145.0F, 118.0F, 242.0F};
    for (int faculty = 0; faculty < facultyCount; ++faculty) {
        const float heading = headings[faculty];
        scene.At({OnCircle(heading, 11), heading < 180 ? 0.0F : 180.0F},
                 [&] { Banner(scene, plan::studios[faculty].colour, icons[faculty]); });
    }
    for (const float heading : {131.5F, 228.5F}) {
        // Turned half round from its own heading, so that the bench looks back at the middle of
        // the hub.
        scene.At({OnCircle(heading, 11.2F), heading + 180}, Bench);
        scene.At({OnCircle(heading, 12.8F), heading + 180}, [&] { FlowerBed(scene, {4.4F, 1.2F}); });
    }
    scene.At({{3.6F, 0, -11}}, [&] {
        Signpost(scene, {{"Building A", {-1, 0, -0.7F}},
                         {"Building B", {1, 0, -0.7F}},
                         {"Skate Park", {1, 0, 0}},
                         {"Pond", {-1, 0, 0.2F}}});
    });
}

/// Strung from masts on two of the lamps, high enough that a camera behind someone walking beneath rides
/// under the flags rather than being held back by them.
void StreetBunting(Scenery& scene, float z) {
    // Must agree with the height of LampPost, or the masts float or sink. `z` has to be the place
    // of a street lamp at x 3.3 as well, as the three values passed by Streets are.
    constexpr float lampTop = 3.45F;
    constexpr float height = 4.9F;
    for (const float side : {1.0F, -1.0F}) {
        scene.mesh.Paint(slate).At({side * 3.3F, lampTop, z}).Cylinder(0.045F, height - lampTop, 6);
        scene.mesh.Paint(gold).At({side * 3.3F, height + 0.04F, z}).Ico(0.09F, 0);
    }
    Bunting(scene, {-3.3F, height, z}, {3.3F, height, z});
}

void Streets(Scenery& scene) {
    // Positions are given for the east side and mirrored by `side`. Turns that face along x need
    // the sign too: a bench at x 3.6 gets yaw -90 and one at -3.6 gets 90, so both face the
    // street.
    for (const float side : {1.0F, -1.0F}) {
        for (const float z : {-16.0F, -27.0F, -36.0F, 43.0F, 54.0F, 65.0F})
            scene.At({{side * 3.3F, 0, z}}, LampPost);
        for (const float x : {12.0F, 25.0F, 40.0F}) scene.At({{side * x, 0, -16.6F}}, LampPost);
        for (const Vector3 at : {Vector3{10.6F, 0, 0.6F},
                                 {22, 0, -2.6F},
                                 {37, 0, -0.4F},
                                 {8, 0, -46},
                                 {13.4F, 0, 37.4F},
                                 {38.6F, 0, 37.4F}}) {
            scene.At({{side * at.x, 0, at.z}}, LampPost);
        }
        for (const float z : {49.0F, 57.0F}) scene.At({{side * 3.6F, 0, z}, -side * 90}, Bench);
        for (const float x : {21.5F, 35.0F}) scene.At({{side * x, 0, -16.4F}, 180}, Bench);
        for (const float x : {12.4F, 22.0F, 28.0F, 34.0F})
            scene.At({{side * x, 0, -22.6F}}, [&] { FlowerBed(scene, {3.6F, 1.1F}); });
        for (const float z : {-25.0F, -31.0F})
            scene.At({{side * 6.4F, 0, z}}, [&] { RoundTree(scene, blossom); });
        scene.At({{side * 7.6F, 0, -48.5F}, -side * 90}, Bench);
    }
    for (const float z : {-27.0F, 43.0F, 54.0F}) StreetBunting(scene, z);
    scene.At({{-3.6F, 0, 37}}, [&] {
        Signpost(scene, {{"Stage", {-1, 0, 0.2F}},
                         {"Hall of Fame", {1, 0, 0.2F}},
                         {"Grove", {-1, 0, 0.1F}},
                         {"Arena", {1, 0, 0.1F}}});
    });
    // The board opposite, at x -20, is in AddApplicationsBoard, because that one expires.
    scene.At({{20, 0, -0.6F}}, [&] { NameBoard(scene, "Driving Green", pine); });
}

}  // namespace

// Modelled on the first call and kept. IsOpenLawn calls this function, so nothing modelled here
// may ask it for open lawn: that would enter the static again while it is being built. Moving a
// landmark can also change which trees are planted, and so the dice left for the trees after them.
const Scenery& Landmarks() {
    static const Scenery landmarks = Scenery::Model([](Scenery& scene) {
        scene.At({{0, 0, 34}}, Gate);
        scene.At({{0, 0, -57}}, ClockTower);
        scene.At({fountain}, Fountain);
        scene.At(well, Well);
        scene.At({plan::stageScreen.position.WithY(0), 180}, Stage);
        scene.At({plan::hallOfFame.At(0, 8), 180}, HallOfFame);
        scene.At(arenaGate, ArenaGate);
        scene.At({{0, 0, 70}}, Jetty);
        AroundTheHub(scene);
        Streets(scene);
    });
    return landmarks;
}

}  // namespace qs
