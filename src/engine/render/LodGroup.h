#pragma once

#include "engine/render/EnabledList.h"
#include "engine/render/Renderer.h"

namespace qs {

class View;

/// Draws the first level whose height the group reaches on the screen, and none when it is smaller than
/// all. Static renderers are always drawn.
class LodGroup : public EnabledList<LodGroup> {
public:
    struct Level {
        float screenHeight = 0;  ///< A share of the picture's height.
        std::vector<Ref<Renderer>> renderers;
    };

    std::vector<Level> levels;
    float size = 1;  ///< Metres, before the object's scale.

    void ChooseFor(const View& view);

private:
    void OnDisable() override;
    static void LeaveOut(const Level& level, bool leftOut);
};

}  // namespace qs
