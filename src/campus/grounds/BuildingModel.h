#pragma once

#include "campus/grounds/Scenery.h"

namespace qs {

struct BuildingStyle {
    plan::Place place;
    const char* letter;
    Colour walls;
    Colour roof;
    float hand;  ///< 1 when the entrance is in the eastern half, -1 for the mirror image.

    Vector3 Entrance() const { return place.At(hand * 7, place.size.y / 2); }
};

/// One of the two buildings, in the parts that are hidden or lowered separately.
struct BuildingModel {
    static constexpr float wallHeight = plan::upperFloor;
    static constexpr float loweredWallHeight = 0.8F;
    static constexpr Vector2 doorSize{2.6F, 2.4F};

    struct Storey {
        Scenery floor;     ///< With the solid foot of the walls, and the stairs.
        MeshPtr walls;     ///< Measured from the floor.
        Scenery wallTops;  ///< What is solid above the lowered walls.
        Scenery furniture;
    };

    explicit BuildingModel(const BuildingStyle& style);

    std::array<Storey, 2> storeys;
    Scenery doorFrame;  ///< The porch, which stands full height like the doors.
    Scenery roof;
};

}  // namespace qs
