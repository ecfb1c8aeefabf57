#include "campus/world/MapPictures.h"

#include "campus/GroundPlan.h"
#include "campus/world/Paints.h"
#include "engine/render/MeshBuilder.h"
#include "world/map/Map.h"

namespace qs {
namespace {

using Places = std::vector<plan::Place>;

/// Every picture is a square of this many metres around the island's centre.
constexpr float span = 176;

/// Paints shapes given in metres.
class Painter {
public:
    Painter(int size, Colour ground, bool smooth)
        : pixels_(Bitmap::Filled(size, size, ground)), smooth_(smooth) {}

    void Fill(const plan::Place& place, Colour colour, float margin = 0) {
        const Vector3 half{place.size.x / 2 + margin, 0, place.size.y / 2 + margin};
        const Vector2 low = OnIllustratedMap(place.centre - half) * float(pixels_.width);
        const Vector2 high = OnIllustratedMap(place.centre + half) * float(pixels_.width);
        for (int row = std::max(int(low.y), 0); row <= std::min(int(high.y), pixels_.height - 1); ++row) {
            for (int column = std::max(int(low.x), 0); column <= std::min(int(high.x), pixels_.width - 1);
                 ++column) {
                const float cover = CoverOf(place, margin, column, row);
                if (cover > 0)
                    pixels_.Set(column, row,
                                cover == 1 ? colour : Lerp(pixels_.At(column, row), colour, cover));
            }
        }
    }

    void Stroke(const plan::Path& path, Colour colour) {
        const MeshBuilder::Path curve = path.Line();
        for (std::size_t next = 1; next < curve.size(); ++next) {
            for (Vector3 at = curve[next - 1]; at != curve[next]; at = MoveTowards(at, curve[next], 0.5F)) {
                Fill({"", at, {path.width, path.width}, colour, true}, colour);
            }
        }
    }

    TexturePtr Finish() { return std::make_shared<Texture>(std::move(pixels_)); }

private:
    float CoverOf(const plan::Place& place, float margin, int column, int row) const {
        const float pixel = span / float(pixels_.width);
        const Vector3 point = plan::island.At((float(column) + 0.5F) * pixel - span / 2,
                                              (float(row) + 0.5F) * pixel - span / 2);
        if (!smooth_) return place.Covers(point, margin) ? 1 : 0;
        if (place.Covers(point, margin - pixel / 2)) return 1;
        return place.Covers(point, margin) ? 0.5F : 0;
    }

    Bitmap pixels_;
    bool smooth_;
};

bool IsRoom(const plan::Place& place) { return place.size == plan::roomSize; }

/// How far past its edge a place's name reaches. A place outdoors takes its kerb and the few steps beyond it,
/// where the paths come in: else the lawn between would name the Driving Green at the edge of the hub. The
/// Stage takes the strip before its forecourt as far as the Driving Green, where its audience gathers.
float Reach(const plan::Place& place) {
    constexpr float approach = 1.5F;
    const auto is = [&](const plan::Place& other) { return std::string_view(place.name) == other.name; };
    if (IsRoom(place) || is(plan::island) || is(plan::drivingGreen)) return 0;
    const float greenEnd = plan::drivingGreen.centre.z + plan::drivingGreen.size.y / 2;
    if (is(plan::stage)) return std::max(plan::stage.centre.z - plan::stage.size.y / 2 - greenEnd, approach);
    return approach;
}

/// Later places lie over earlier ones. The colours only have to be far apart.
Map::Maplevel Level(float minHeight, float maxHeight, const Places& places) {
    Map::Maplevel level{.minHeight = minHeight, .maxHeight = maxHeight};
    Painter painter(256, Colour::black, false);
    for (const plan::Place& place : places) {
        const int number = int(level.IDNames.size()) + 1;
        const Colour code = Colour::Bytes(number % 4 * 80, number / 4 % 4 * 80, number / 16 * 80);
        painter.Fill(place, code, Reach(place));
        level.IDNames.push_back({code, place.name});
    }
    level.mapTexture = painter.Finish();
    return level;
}

/// The island, all that is outdoors, and the rooms of the floor at that height.
Places PlacesAt(float floorHeight) {
    Places places{plan::island};
    for (const plan::Place& place : plan::places) {
        if (!IsRoom(place) || place.centre.y == floorHeight) places.push_back(place);
    }
    return places;
}

}  // namespace

void PaintMapLevels(Map& map) {
    constexpr float stairs = plan::upperFloor - 0.8F;
    static const std::vector levels{Level(plan::dungeonFloor - 5, -10, {plan::dungeon, plan::arena}),
                                    Level(-10, stairs, PlacesAt(0)),
                                    Level(stairs, 100, PlacesAt(plan::upperFloor))};
    SceneObject& placement = map.object().AddChild("Pictures", plan::island.centre);
    placement.SetLocalScale(Vector3::one * span);
    map.mapLevels = levels;
    for (Map::Maplevel& level : map.mapLevels) level.mapTransform = placement;
}

const TexturePtr& IllustratedMap() {
    static const TexturePtr picture = [] {
        Painter painter(384, Colour::Hex(0xA8DCF2), true);
        painter.Fill(plan::island, paints::cream, 2);
        painter.Fill(plan::island, plan::island.colour);
        painter.Fill(plan::drivingGreen, plan::drivingGreen.colour);
        for (const plan::Path& path : plan::Paths()) painter.Stroke(path, paints::cream);
        for (const plan::Place& place : plan::places) {
            if (IsRoom(place) || place.size == plan::drivingGreen.size) continue;
            painter.Fill(place, place.colour.Shaded(0.72F), 1);
            painter.Fill(place, place.colour);
        }
        return painter.Finish();
    }();
    return picture;
}

Vector2 OnIllustratedMap(Vector3 position) {
    const Vector3 offset = (position - plan::island.centre) / span;
    return {offset.x + 0.5F, offset.z + 0.5F};
}

}  // namespace qs
