#include "campus/grounds/Models.h"
#include "campus/grounds/Plants.h"
#include "campus/grounds/StreetProps.h"

namespace qs {

using namespace palette;
using namespace props;

namespace {

bool IsNearAPath(Vector3 point, float margin) {
    static const auto samples = [] {
        std::vector<std::pair<Vector3, float>> all;
        for (const plan::Path& path : plan::Paths()) {
            for (const Vector3 step : path.Line()) all.emplace_back(step, path.width / 2);
        }
        return all;
    }();
    return std::ranges::any_of(
        samples, [&](const auto& sample) { return Distance(sample.first, point) < sample.second + margin; });
}

bool IsNearASpot(Vector3 point, float margin) {
    std::vector<Vector3> spots{plan::duck.position, plan::duckPortal.position};
    for (const Spot& nook : plan::nooks) spots.push_back(nook.position);
    spots.insert(spots.end(), plan::shakeableTrees.begin(), plan::shakeableTrees.end());
    spots.insert(spots.end(), leafPiles.begin(), leafPiles.end());
    spots.insert(spots.end(), {lift, arenaGate.position});
    return std::ranges::any_of(spots, [&](Vector3 spot) { return Distance(spot, point) < 2.5F + margin; });
}

/// Its gap on the north side is where the jetty begins.
void Fence(Scenery& scene) {
    constexpr int lengths = 30;
    constexpr float inset = 0.975F;
    for (int side = 0; side < 4; ++side) {
        const auto post = [side](int index) {
            const Vector3 square =
                Quaternion::Yaw(float(side) * 90) * Vector3{float(index) * 2 / lengths - 1, 0, 1} * inset;
            return IslandPoint(square.x, square.z);
        };
        for (int index = 0; index < lengths; ++index) {
            Vector3 from = post(index);
            Vector3 to = post(index + 1);
            if (side == 0 && index == lengths / 2) from.x = 2.5F;
            if (side == 0 && index == lengths / 2 - 1) to.x = -2.5F;
            scene.At({}, [&] { Railing(scene, from, to, cream); });
        }
    }
}

/// Someone at the pond's edge looks over the water with the orbit camera behind them, inside this radius,
/// where a trunk beside the lens would fill the view. A tree there moves out along the ring to open lawn, and
/// keeps its place only when there is none. The dice are thrown as before, so every other tree stays where it
/// was.
Vector3 ClearOfThePondView(Vector3 place) {
    constexpr float ring = 20.5F;
    const Vector3 out = (place - plan::pond.centre).WithY(0);
    if (out.Length() >= ring) return place;
    for (float turn = 0; turn <= 90; turn += 10) {
        for (const float side : {1.0F, -1.0F}) {
            const Vector3 moved =
                plan::pond.centre + Quaternion::Yaw(turn * side) * out.Normalized() * (ring + 0.5F);
            if (plan::island.Covers(moved, -4) && IsOpenLawn(moved, 1.8F)) return moved;
        }
    }
    return place;
}

void PlantTree(Scenery& scene, Vector3 place, bool outskirts) {
    const float kind = scene.Roll(0, 1);
    scene.At({place, scene.Roll(0, 360)}, [&] {
        if (plan::grove.Covers(place, 3))
            return RoundTree(scene, kind < 0.4F ? amber : Lerp(rust, gold, scene.Roll(0, 1)));
        if (kind < (outskirts ? 0.5F : 0.08F)) return PineTree(scene);
        RoundTree(scene, kind > 0.9F ? blossom : Lerp(leaf, lime, scene.Roll(0, 0.8F)));
    });
}

/// Thick towards the shore and in the grove, thin in the middle so that the view stays open.
void Trees(Scenery& scene) {
    constexpr int rows = 30;
    for (int cell = 0; cell < rows * rows; ++cell) {
        const int column = cell % rows;
        const int row = cell / rows;
        const float east = (float(column) + scene.Roll(0.2F, 0.8F)) * 2 / rows - 1;
        const float north = (float(row) + scene.Roll(0.2F, 0.8F)) * 2 / rows - 1;
        const Vector3 place = IslandPoint(east * 0.96F, north * 0.96F);
        const bool outskirts = std::max(std::abs(east), std::abs(north)) > 0.8F;
        const float chance = plan::grove.Covers(place) ? 1 : (outskirts ? 0.62F : 0.4F);
        const bool hidesTheBuildings = std::abs(place.x) < 30 && place.z > -24 && place.z < 2;
        if (scene.Roll(0, 1) < chance && !hidesTheBuildings && IsOpenLawn(place, 1.8F))
            PlantTree(scene, ClearOfThePondView(place), outskirts);
    }
}

}  // namespace

bool IsOpenLawn(Vector3 point, float margin) {
    const auto isBuiltOn = [&](const plan::Place& place) {
        return place.centre != plan::grove.centre && place.Covers(point, margin);
    };
    const auto blocks = [&](const Scenery* scenery) { return scenery->Blocks(point, margin); };
    return std::ranges::none_of(plan::places, isBuiltOn) && !IsNearAPath(point, margin) &&
           !IsNearASpot(point, margin) &&
           std::ranges::none_of(std::array{&Landmarks(), &SkateGrounds(), &Wilds(), &Village()}, blocks);
}

const Scenery& Greenery() {
    static const Scenery greenery = Scenery::Model([](Scenery& scene) {
        Fence(scene);
        Trees(scene);
    });
    return greenery;
}

}  // namespace qs
