#pragma once

#include <deque>

#include "engine/render/Renderer.h"

namespace qs {

/// A ribbon along the way that its object has come, tapering to nothing. It starts anew when enabled.
class TrailRenderer : public Renderer {
public:
    TrailRenderer();

    float seconds = 0.5F;
    float width = 0.3F;
    Colour startColour = Colour::white;
    Colour endColour = Colour::white.WithAlpha(0);

    Bounds WorldBounds() const override;
    void Draw(DrawQueue& queue) override;

private:
    struct Point {
        Vector3 position;
        double time;
    };

    void OnDisable() override;
    void OnLateFrame() override;

    std::deque<Point> points_;  ///< Newest first.
};

}  // namespace qs
