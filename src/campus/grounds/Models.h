#pragma once

#include "campus/grounds/Scenery.h"

// The parts of the campus that stand still. Each is modelled the first time it is asked for.

namespace qs {

/// Lawn, cliffs, lake, paths and paving: what lies flat and casts no shadow.
const Scenery& Terrain();

/// The gate, the hub, the clock, the stage, the hall of fame and the streets between them.
const Scenery& Landmarks();

/// The skate park and its tower.
const Scenery& SkateGrounds();

/// The pond, the grove and the grotto.
const Scenery& Wilds();

/// The cottages and the windmill.
const Scenery& Village();

/// Trees and the fence, wherever the others leave room.
const Scenery& Greenery();

const Scenery& Underground();

/// The island's edge, where -1 to 1 on both axes spans it; the corners are rounded.
Vector3 IslandPoint(float east, float north);

/// Lawn on which nothing stands and no path runs, with `margin` metres to spare.
bool IsOpenLawn(Vector3 point, float margin);

// Spots that the models share with the things that move or act there.

constexpr Spot well{{6, 0, -52}, -90};
constexpr Spot arenaGate{{56, 0, 49}, -120};
constexpr Spot dungeonExit{plan::dungeon.At(0, -10.6F), 0};
constexpr Spot arenaExit{plan::arena.At(0, 9.6F), 180};
constexpr Spot windmill{{-42, 0, -68}, 35};
constexpr Vector3 fountain{0, 0, -39.5F};
constexpr Vector3 lift = plan::treeHouse.WithY(0) + Vector3{3.75F, 0, 0};
constexpr std::array<Vector3, 2> skateRail{{{55, 0.45F, -24}, {63, 0.45F, -24}}};
constexpr std::array<Vector3, 3> leafPiles{{{-55.4F, 0, 41.6F}, {-64.5F, 0, 44}, {-57.5F, 0, 51.6F}}};
constexpr float leafPileRadius = 2.2F;

/// In the dungeon and the arena.
std::vector<Vector3> TorchPlaces();

}  // namespace qs
