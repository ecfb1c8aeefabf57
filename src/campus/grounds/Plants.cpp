/*
 * Models trees, bushes, flowers, hedges, pots and rocks at the origin of the scene's present
 * frame. The props draw into scene.mesh, and those that should stop an avatar also add an unseen
 * box. Sizes, tints and seeds come from the scene's dice, so one roll more or less changes the
 * random props that the same Scenery models afterwards.
 */
#include "campus/grounds/Plants.h"

namespace qs::props {

using namespace palette;

namespace {

int Seed(Scenery& scene) { return int(scene.Roll(0, 1000)); }

void Blossom(Scenery& scene, Vector3 foot, Colour petals) {
    const float height = scene.Roll(0.16F, 0.3F);
    scene.mesh.Paint(leaf).At(foot).Cone(0.035F, height, 3);
    scene.mesh.Paint(petals.Shaded(0.9F), petals)
        .At(foot + Vector3::up * height)
        .Lathe({{0, -0.05F}, {0.1F, 0.02F}, {0, 0.04F}}, 5);
}

}  // namespace

void RoundTree(Scenery& scene, Colour leaves) {
    MeshBuilder& mesh = scene.mesh;
    const float scale = scene.Roll(0.9F, 1.35F);
    mesh.Push({}, {}, Vector3::one * scale);
    mesh.Paint(bark.Shaded(0.8F), bark)
        .At({0, -0.05F, 0})
        .Lathe({{0.34F, 0}, {0.2F, 0.4F}, {0.15F, 2.8F}}, 6);
    leaves = leaves.Shaded(scene.Roll(0.92F, 1.05F));
    mesh.Paint(leaves.Shaded(0.78F), leaves.Shaded(1.08F)).At({0, 3.6F, 0}).Ico(1.5F, 1, 0.12F, Seed(scene));
    for (const float heading : {0.0F, 130.0F, 245.0F}) {
        mesh.At(OnCircle(heading, 1.1F, scene.Roll(2.8F, 3.3F)))
            .Ico(scene.Roll(0.8F, 1.05F), 0, 0.08F, Seed(scene));
    }
    mesh.Pop();
    scene.Solid({}, {0.45F, 1.3F, 0.45F});  // Low, so that a trunk does not push the camera about.
    // Push scales only the mesh, so the screen multiplies by the scale itself. At 1.2 it stands at
    // 2.76 and is 3.24 high, which centres it at 4.38, near the crown's 4.32.
    scene.CameraScreen(Vector3::up * 2.3F * scale, Vector3{2.6F, 2.7F, 2.6F} * scale);
}

void PineTree(Scenery& scene) {
    MeshBuilder& mesh = scene.mesh;
    const float scale = scene.Roll(0.9F, 1.45F);
    mesh.Push({}, {}, Vector3::one * scale);
    mesh.Paint(bark.Shaded(0.8F), bark).At({0, -0.05F, 0}).Cone(0.26F, 1.9F, 6, 0.18F);
    const Colour needles = pine.Shaded(scene.Roll(0.9F, 1.12F));
    // Each tier starts below the tip of the one before: the first ends at 1.6 + 2.1 = 3.7, the
    // second starts at 2.75. The turns of 25 degrees keep the seven-sided cones from lining up.
    for (int tier = 0; tier < 3; ++tier) {
        const auto up = float(tier);
        mesh.Paint(needles.Shaded(0.8F), needles.Shaded(1.2F)).At({0, 1.6F + up * 1.15F, 0}, {0, up * 25, 0});
        mesh.Cone(1.55F - up * 0.38F, 2.1F - up * 0.15F, 7);
    }
    mesh.Pop();
    scene.Solid({}, {0.45F, 1.3F, 0.45F});
    scene.CameraScreen(Vector3::up * 1.9F * scale, Vector3{2, 2.8F, 2} * scale);
}

void Bush(Scenery& scene, Colour leaves) {
    scene.mesh.Paint(leaves.Shaded(0.75F), leaves.Shaded(1.1F));
    for (const Vector3 at : {Vector3{0, 0.25F, 0}, {0.45F, 0.15F, 0.1F}, {-0.35F, 0.12F, 0.25F}}) {
        // The radius is 0.2 to 0.32 more than the centre's height, so each ball reaches into the
        // ground and none floats.
        scene.mesh.At(at).Ico(at.y + scene.Roll(0.2F, 0.32F), 0, 0.1F, Seed(scene));
    }
}

void Flowers(Scenery& scene) {
    // Rolled once, before the loop, so that the four flowers share a colour. Multiples of 3 give
    // chalk; 7 is none, so 7 / 3 = 2 picks gold.
    const int kind = Seed(scene);
    for (int i = 0; i < 4; ++i) {
        const Vector3 foot{scene.Roll(-0.5F, 0.5F), level::lawn, scene.Roll(-0.5F, 0.5F)};
        Blossom(scene, foot, kind % 3 == 0 ? chalk : Bright(kind / 3));
    }
}

void Tuft(Scenery& scene) {
    scene.mesh.Paint(grass.Shaded(0.85F), lime);
    scene.mesh.Around(3, [&](int) {
        scene.mesh.At({0, level::lawn, 0.05F}, {20, 0, 0}).Cone(0.05F, scene.Roll(0.2F, 0.34F), 3);
    });
}

void Boulder(Scenery& scene, float radius) {
    const Colour colour = rock.Shaded(scene.Roll(0.9F, 1.15F));
    // Squashed to its box, so that an avatar touches the rock that it sees and the camera stays outside it.
    // Its bumps reach at most 0.1 radius past the box's sides.
    scene.mesh.Paint(colour.Shaded(0.8F), colour.Shaded(1.15F))
        .At({0, radius * 0.45F, 0}, {}, {0.72F, 0.88F, 0.72F})
        .Ico(radius, radius > 1, 0.18F, Seed(scene));
    scene.Solid({}, {radius * 1.5F, radius * 1.3F, radius * 1.5F});
}

void Hedge(Scenery& scene, float length) {
    // Sunk by 0.2, so that the lower bevel is hidden and the top lies at 0.8, level with the box.
    scene.mesh.Paint(leaf.Shaded(0.72F), leaf).At({0, -0.2F, 0}).Block({length, 1, 0.8F}, 0.16F);
    scene.Solid({}, {length, 0.8F, 0.8F});
}

void FlowerBed(Scenery& scene, Vector2 size) {
    scene.Block(cream, {0, -0.05F, 0}, {size.x, 0.45F, size.y});
    scene.mesh.Paint(leaf.Shaded(0.8F), leaf)
        .At({0, 0.3F, 0})
        .Block({size.x - 0.25F, 0.2F, size.y - 0.25F}, 0.07F);
    const int kind = Seed(scene);
    // Four flowers to a square metre, rounded down: a bed of 2 by 1.5 gets 12.
    for (int i = 0; i < int(size.x * size.y * 4); ++i) {
        const Vector3 foot{scene.Roll(-0.5F, 0.5F) * (size.x - 0.5F), 0.42F,
                           scene.Roll(-0.5F, 0.5F) * (size.y - 0.5F)};
        // Alternates two colours that lie two apart in Bright's list, such as coral and gold for a
        // kind of 6.
        Blossom(scene, foot, Bright(kind + i % 2 * 2));
    }
}

void PotPlant(Scenery& scene) {
    MeshBuilder& mesh = scene.mesh;
    mesh.Paint(cream.Shaded(0.85F), cream).Cone(0.22F, 0.45F, 8, 0.3F);
    mesh.Paint(pine, lime).Around(6, [&](int index) {
        mesh.At({0, 0.85F, 0.16F}, {index % 2 ? 14.0F : 32.0F, 0, 0}, {0.3F, 1, 0.14F}).Ico(0.55F, 0);
    });
    scene.Solid({}, {0.5F, 0.8F, 0.5F});
}

}  // namespace qs::props
