#pragma once

#include <array>

#include "engine/render/Material.h"
#include "engine/ui/UiElement.h"

namespace qs {

/// A regular polygon that fills its rectangle: the sign of a faculty.
class UIPolygonBadge : public UiElement {
public:
    /// The floats "NumberOfSides", "PolygonRotation" (radians) and "PolygonScale", and the colour
    /// "MainColor".
    Material material;

    void Draw(UiPainter& painter, Vector2 size) override;

private:
    std::array<float, 3> paintedShape{};
    TexturePtr picture;
};

}  // namespace qs
