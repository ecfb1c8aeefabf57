#pragma once

#include "engine/core/Vector3.h"

namespace qs {

struct CameraMoveExtensions {
    /// Holds an angle to the arc from `min` to `max`, which may span 0. The result lies from 0 to 360.
    static float ClampAngle(float angle, float min, float max) {
        // An angle beyond half a turn is compared within its own half, and with the opposite outcome.
        const auto folded = [](float degrees) { return degrees > 180 ? degrees - 180 : degrees; };
        const auto flipped = [](float a, float b) { return (a > 180) != (b > 180); };
        angle = Repeat(angle, 360);
        min = Repeat(min, 360);
        max = Repeat(max, 360);
        if (flipped(angle, min) ? folded(angle) >= folded(min) : folded(angle) <= folded(min)) angle = min;
        if (flipped(angle, max) ? folded(angle) <= folded(max) : folded(angle) >= folded(max)) angle = max;
        return angle;
    }

    /// The campus's ground is level.
    static Vector3 TerrainSampleHeight(Vector3 position) { return position.WithY(0); }
};

}  // namespace qs
