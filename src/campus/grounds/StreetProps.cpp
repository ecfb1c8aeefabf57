/*
 * Builds street furniture from mesh pieces, in the space of the spot that the caller has set on
 * the Scenery. A prop draws its shape and then adds what the mesh lacks, such as a box that stops
 * avatars, a screen that keeps the camera out, signs or a lamp. Glow stays set on the mesh builder
 * from piece to piece, so glowing parts end with a reset to zero. Window takes the bare mesh
 * builder and so adds no collision.
 */
#include "campus/grounds/StreetProps.h"

namespace qs::props {

using namespace palette;

void Bench(Scenery& scene) {
    MeshBuilder& mesh = scene.mesh;
    mesh.Paint(oak).At({0, 0.34F, 0}).Box({1.7F, 0.07F, 0.46F}, 0.025F);
    mesh.At({0, 0.62F, -0.24F}, {-12, 0, 0}).Box({1.7F, 0.28F, 0.06F}, 0.025F);
    mesh.Paint(slate).Mirrored([&](int) {
        // Starting 0.03 below the ground hides the foot, and the top at 0.31 just enters the seat,
        // whose underside is at 0.305.
        mesh.At({0.7F, -0.03F, 0}).Block({0.08F, 0.34F, 0.42F});
        mesh.At({0.7F, 0.3F, -0.24F}, {-12, 0, 0}).Block({0.08F, 0.42F, 0.05F});
    });
    scene.Solid({}, {1.7F, 0.4F, 0.5F});
}

void LampPost(Scenery& scene) {
    MeshBuilder& mesh = scene.mesh;
    mesh.Paint(slate.Shaded(0.8F), slate)
        .At({0, -0.03F, 0})
        .Lathe({{0.17F, 0}, {0.15F, 0.4F}, {0.06F, 0.6F}, {0.05F, 2.8F}, {0.16F, 2.9F}}, 6);
    mesh.At({0, 3.27F, 0}).Cone(0.34F, 0.26F, 6);
    mesh.Paint(lamplight).NightGlow().At({0, 2.87F, 0}).Cone(0.15F, 0.4F, 6, 0.25F).NightGlow(0);
    scene.Solid({}, {0.25F, 1.3F, 0.25F});
    scene.Lamp({0, 2.8F, 0}, 10);
}

void Banner(Scenery& scene, Colour colour, const std::string& icon) {
    MeshBuilder& mesh = scene.mesh;
    mesh.Paint(cream.Shaded(0.85F), cream).At({0, -0.03F, 0}).Cylinder(0.06F, 4.4F, 6);
    mesh.Paint(gold).At({0, 4.45F, 0}).Ico(0.13F, 0).At({0.5F, 4.15F, 0}).Box({1.1F, 0.05F, 0.05F});
    const MeshBuilder::Outline cloth{{-0.42F, 0}, {0.42F, 0}, {0.42F, -1.9F}, {0, -1.6F}, {-0.42F, -1.9F}};
    mesh.Paint(colour.Shaded(0.9F), colour).At({0.56F, 4.12F, 0}).Plate(cloth, 0.03F);
    for (const float side : {1.0F, -1.0F})
        scene.Sign("", {{0.56F, 3.45F, side * 0.03F}, 90 - side * 90}, 0.34F, chalk, icon);
    scene.Solid({}, {0.2F, 1.3F, 0.2F});
    scene.CameraScreen({0.56F, 2.15F, 0}, {0.9F, 2, 0.1F});  // The cloth hangs at the lens's height.
}

void NameBoard(Scenery& scene, const std::string& text, Colour colour) {
    MeshBuilder& mesh = scene.mesh;
    // Four letters, as in Pond, give 0.7 + 0.76 = 1.46; an empty text still leaves a board 0.7
    // wide.
    const float width = 0.7F + 0.19F * float(text.size());
    mesh.Paint(cream).Mirrored(
        [&](int) { mesh.At({width / 2, -0.03F, 0}).Block({0.14F, 1.75F, 0.16F}, 0.03F); });
    mesh.Paint(colour).At({0, 1.28F, 0}).Box({width, 0.66F, 0.1F}, 0.03F);
    for (const float side : {1.0F, -1.0F})
        scene.Sign(text, {{0, 1.28F, side * 0.065F}, 90 - side * 90}, 0.32F, chalk);
    scene.Solid({}, {width, 1.3F, 0.2F});
}

void Signpost(Scenery& scene, const std::vector<Pointer>& pointers) {
    scene.mesh.Paint(bark).At({0, -0.03F, 0}).Cylinder(0.07F, 2.9F, 6);
    scene.mesh.Paint(gold).At({0, 2.93F, 0}).Ico(0.12F, 0);
    // The arrow points along +x, hence the 90 degrees taken off the yaw below: a pointer towards
    // +x, at yaw 90, needs no turn. Its blunt end at 0.06 begins inside the post, whose radius is
    // 0.07.
    const MeshBuilder::Outline arrow{
        {0.06F, -0.16F}, {1.65F, -0.16F}, {1.85F, 0}, {1.65F, 0.16F}, {0.06F, 0.16F}};
    float height = 2.62F;
    for (const Pointer& pointer : pointers) {
        scene.At({{0, height, 0}, YawOf(pointer.towards) - 90}, [&] {
            scene.mesh.Paint(slate).Plate(arrow, 0.05F);
            for (const float side : {1.0F, -1.0F})
                scene.Sign(pointer.text, {{0.9F, 0, side * 0.04F}, 90 - side * 90}, 0.19F, chalk);
        });
        // An arm is 0.32 high, so this step leaves 0.05 between arms; a fourth one hangs at 1.51.
        height -= 0.37F;
    }
    scene.Solid({}, {0.2F, 1.3F, 0.2F});
}

void Railing(Scenery& scene, Vector3 from, Vector3 to, Colour colour) {
    constexpr float height = 0.7F;
    const Vector3 run = to - from;
    // Counts the gaps, not the posts: a run of 5 gives 3 gaps and 4 posts. The minimum of one
    // keeps a short run from dividing by zero below.
    const int posts = std::max(1, int(run.Length() / 1.3F));
    scene.mesh.Paint(colour).Tube({from + Vector3::up * height, to + Vector3::up * height}, 0.05F, 4);
    scene.mesh.Tube({from + Vector3::up * (height / 2), to + Vector3::up * (height / 2)}, 0.03F, 4);
    for (int post = 0; post <= posts; ++post) {
        scene.mesh.At(from + run * (float(post) / float(posts)) - Vector3::up * 0.04F)
            .Block({0.1F, height + 0.12F, 0.1F});
    }
    // The box turns but does not tilt, so on a slope it starts at the lower end and grows by the
    // rise: a rise of 1 makes it 1.7 high, enough for the rail at both ends.
    const Vector3 foot = ((from + to) / 2).WithY(std::min(from.y, to.y));
    scene.Solid(foot, {0.12F, height + std::abs(run.y), run.WithY(0).Length()}, YawOf(run));
}

void Bunting(Scenery& scene, Vector3 from, Vector3 to) {
    const int count = int(Distance(from, to) / 0.55F);
    MeshBuilder::Path string;
    for (int i = 0; i <= count; ++i) {
        const float t = float(i) / float(count);
        // A parabola that is zero at both ends and sags most in the middle, by 0.25 * 0.3 of the
        // distance: 0.75 over a span of 10.
        string.push_back(Lerp(from, to, t) - Vector3::up * (t * (1 - t) * Distance(from, to) * 0.3F));
    }
    float lowest = std::min(from.y, to.y);
    for (int i = 0; i < count; ++i) {
        const Vector3 tip = (string[i] + string[i + 1]) / 2 - Vector3::up * 0.45F;
        // Two faces of opposite winding, so that a flag shows from both sides.
        scene.mesh.Paint(Bright(i))
            .Face({string[i], string[i + 1], tip})
            .Face({string[i + 1], string[i], tip});
        lowest = std::min(lowest, tip.y);
    }
    // A camera that follows someone under the flags would otherwise pass through them.
    const Vector3 run = to - from;
    scene.CameraScreen(((from + to) / 2).WithY(lowest),
                       {0.1F, std::max(from.y, to.y) - lowest, run.WithY(0).Length()}, YawOf(run));
}

void Window(MeshBuilder& mesh, Vector2 size, Colour frame) {
    mesh.Paint(frame).At({0, -0.08F, 0}).Block({size.x + 0.18F, size.y + 0.17F, 0.1F});
    mesh.At({0, -0.14F, 0.04F}).Block({size.x + 0.34F, 0.09F, 0.2F});
    mesh.At({0, 0, 0.03F})
        .Block({0.06F, size.y, 0.1F})
        .At({0, size.y * 0.62F, 0.03F})
        .Block({size.x, 0.05F, 0.1F});
    // The pane at 0.06 lies in front of the frame's face at 0.05 and behind the front of the bars
    // at 0.08.
    mesh.Paint(glass.Shaded(0.8F), glass)
        .NightGlow()
        .At({0, size.y / 2, 0.06F}, {0, 180, 0})
        .Panel(size)
        .NightGlow(0);
}

void Paving(Scenery& scene, const plan::Place& place, Colour colour, Colour rim) {
    // The margin counts once on a disc's radius but twice on a tile's full width, so the rim is
    // 0.35 wide either way. Both layers take their height from the level constants and ignore the
    // y of the centre.
    const auto lay = [&](Colour paint, float height, float margin) {
        scene.mesh.Paint(paint).At(place.centre.WithY(height));
        if (place.round) {
            scene.mesh.Disc(place.size.x / 2 + margin, 36);
        } else {
            scene.mesh.Tile(place.size + Vector2{margin, margin} * 2);
        }
    };
    lay(rim, level::rim, 0.35F);
    lay(colour, level::plaza, 0);
}

void Torch(Scenery& scene) {
    scene.mesh.Paint(ink, slate)
        .Lathe({{0.22F, 0}, {0.07F, 0.2F}, {0.07F, 1.3F}, {0.28F, 1.55F}, {0, 1.55F}}, 6);
    scene.mesh.Paint(rust, gold)
        .Glow()
        .At({0, 1.55F, 0})
        .Lathe({{0.12F, 0}, {0.19F, 0.15F}, {0, 0.55F}}, 5)
        .Glow(0);
    scene.Solid({}, {0.3F, 1.3F, 0.3F});
}

}  // namespace qs::props
