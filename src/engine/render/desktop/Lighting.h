#pragma once

#include <optional>

#include "engine/render/Environment.h"
#include "engine/render/View.h"

namespace qs {

/// All that lights one view.
struct Lighting {
    /// Laid out as the shader reads it.
    struct Lamp {
        Vector3 position;
        float inverseRange;
        Colour colour;
    };

    /// The map itself is bound to texture unit 1.
    struct Shadows {
        Matrix4 toMap;
        float texelMetres;
        int mapSize;
        bool soft;
    };

    /// Even daylight from over the viewer's shoulder.
    static Lighting Studio(const View& view);

    /// The current Environment, and the lamps nearest to the viewer.
    static Lighting OfScene(const View& view);

    Atmosphere atmosphere;
    Fog fog;
    bool drawSky = true;
    std::vector<Lamp> lamps;
    std::optional<Shadows> shadows;
};

}  // namespace qs
