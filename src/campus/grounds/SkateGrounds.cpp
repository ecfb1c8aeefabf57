#include "campus/grounds/Models.h"
#include "campus/grounds/StreetProps.h"

namespace qs {

using namespace palette;
using namespace props;

namespace {

/// A bank that steepens towards its deck, which lies on the +z side.
void Bank(Scenery& scene, Colour colour, float width) {
    scene.Ramp(colour, {{0, 0, -2.9F}}, {width, 0.45F, 2.2F});
    scene.Block(colour.Shaded(0.85F), {0, -0.05F, -0.9F}, {width, 0.5F, 1.8F}, 0);
    scene.Ramp(colour.Shaded(1.08F), {{0, 0.45F, -0.9F}}, {width, 1, 1.8F});
    scene.Block(slate, {0, -0.05F, 0.9F}, {width, 1.5F, 1.8F}, 0);
    scene.mesh.Paint(chalk).Tube({{-width / 2, 1.43F, 0}, {width / 2, 1.43F, 0}}, 0.06F);
    Railing(scene, {-width / 2, 1.45F, 1.7F}, {width / 2, 1.45F, 1.7F}, gold);
}

void FunBox(Scenery& scene) {
    scene.Block(gold, {0, -0.05F, 0}, {3, 0.85F, 3}, 0);
    for (int side = 0; side < 4; ++side)
        scene.Ramp(side % 2 ? violet : teal, {OnCircle(float(side) * 90, -2.8F), float(side) * 90},
                   {3, 0.8F, 2.6F});
}

void SkatePark(Scenery& scene) {
    const plan::Place& park = plan::skatePark;
    scene.At({park.At(11.5F, 0), 90}, [&] { Bank(scene, coral, 12); });
    scene.At({park.At(3, 11.5F), 0}, [&] { Bank(scene, sky, 10); });
    scene.At({park.At(-7, 0)}, FunBox);
    scene.At({park.At(4, -10.5F), 90}, [&] { scene.Ramp(gold, {}, {2.4F, 0.9F, 2.6F}); });
    scene.At({}, [&] {
        scene.mesh.Paint(coral).Tube({skateRail[0], skateRail[1]}, 0.06F);
        for (const float t : {0.05F, 0.5F, 0.95F})
            scene.mesh.At(Lerp(skateRail[0], skateRail[1], t).WithY(0)).Cylinder(0.05F, 0.45F, 6);
        scene.Solid(((skateRail[0] + skateRail[1]) / 2).WithY(0),
                    {Distance(skateRail[0], skateRail[1]), 0.5F, 0.2F});
    });
    scene.GroundSign("Roll with it", {park.At(3, 2), 90}, 1.2F, slate);
    scene.At({park.At(-15.4F, 2.6F), -90}, [&] { NameBoard(scene, "Skate Park", slate); });
    for (const Vector3 corner : {park.At(-13, 13), park.At(13, 13), park.At(-13, -13), park.At(13, -13)})
        scene.At({corner}, LampPost);
}

constexpr float coreRadius = 4;
constexpr float outerRadius = 7.2F;
constexpr int segments = 96;  // Two turns.
constexpr float firstHeading = -15;
constexpr int railedFrom = 2;  ///< The segments below it stand low enough to step on to from the side.

Vector3 OnSpiral(int segment, float radius) {
    const float share = float(segment) / segments;
    return OnCircle(firstHeading + 720 * share, radius, plan::towerTop.y * share);
}

/// Reaches a little into the core, so that no gap opens between them.
MeshBuilder::Path Tread(int segment) {
    constexpr float inner = coreRadius - 0.2F;
    return {OnSpiral(segment, inner), OnSpiral(segment, outerRadius), OnSpiral(segment + 1, outerRadius),
            OnSpiral(segment + 1, inner)};
}

void Spiral(Scenery& scene) {
    const Vector3 drop = Vector3::down * 0.4F;
    for (int segment = 0; segment < segments; ++segment) {
        const MeshBuilder::Path top = Tread(segment);
        scene.mesh.Paint(oak.Shaded(segment % 2 ? 0.94F : 1.02F)).Face(top);
        scene.mesh.Paint(cream).Face({top[3] + drop, top[2] + drop, top[1] + drop, top[0] + drop});
        scene.mesh.Paint(Bright(segment / 8)).Face({top[2], top[1], top[1] + drop, top[2] + drop});
        if (segment >= railedFrom)
            Railing(scene, OnSpiral(segment, outerRadius - 0.1F), OnSpiral(segment + 1, outerRadius - 0.1F),
                    cream);
    }
    scene.SolidShape([&](MeshBuilder& shape) {
        for (int segment = 0; segment < segments; ++segment) {
            const MeshBuilder::Path top = Tread(segment);
            shape.Face(top);
            // Before the railing, the ramp's outer edge is a riser to step up: a tread alone would stop a
            // walker whose path crosses the edge there, as the feet feel for a step by its face.
            if (segment < railedFrom) shape.Face({top[2], top[1], top[1] + drop, top[2] + drop});
        }
    });
}

void Tower(Scenery& scene) {
    MeshBuilder& mesh = scene.mesh;
    constexpr int bands = 6;
    const float band = plan::towerTop.y / bands;
    for (int index = 0; index < bands; ++index)
        mesh.Paint(index % 2 ? cream : coral).At({0, band * float(index), 0}).Cylinder(coreRadius, band, 24);
    scene.SolidShape([](MeshBuilder& shape) { shape.Cylinder(coreRadius, plan::towerTop.y, 24); });
    Spiral(scene);

    // The ramp ends on a level landing, whose far end is the place to jump from.
    const auto landing = [](MeshBuilder& target) {
        target.At({0, plan::towerTop.y - 0.4F, 0})
            .Sector(coreRadius - 0.2F, outerRadius, firstHeading, firstHeading + 45, 0.39F);
    };
    landing(mesh.Paint(gold));
    scene.SolidShape(landing);
    scene.GroundSign("One small step",
                     {OnCircle(firstHeading + 24, 5.6F, plan::towerTop.y), firstHeading + 24}, 0.36F, ink);
    for (const float heading : {135.0F, 225.0F})
        scene.At({OnCircle(heading, 3.4F, plan::towerTop.y), heading},
                 [&] { Banner(scene, sky, "flight_takeoff"); });
    scene.At({{-8.2F, 0, 8.4F}, -20}, [&] { NameBoard(scene, "Tower", tile); });
}

}  // namespace

const Scenery& SkateGrounds() {
    static const Scenery grounds = Scenery::Model([](Scenery& scene) {
        SkatePark(scene);
        scene.At({plan::tower.centre}, Tower);
    });
    return grounds;
}

}  // namespace qs
