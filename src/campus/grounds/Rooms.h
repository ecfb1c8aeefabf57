#pragma once

#include "campus/grounds/Scenery.h"

namespace qs {

struct Room {
    plan::Place place;
    const char* icon;
    Colour floor;

    /// Models the furniture around the room's centre. The door is at +z, and that half stays free.
    void (*furnish)(Scenery& scene, const Room& room);
};

/// All eight.
const std::vector<Room>& Rooms();

}  // namespace qs
