/*
 * Picks one level by its height on the screen and hides the others through each renderer's
 * leftOut_.
 */
#include "engine/render/LodGroup.h"

#include "engine/render/View.h"

namespace qs {

void LodGroup::ChooseFor(const View& view) {
    const float height = view.ScreenHeight(object().Position(), size * std::abs(object().WorldScale().y));
    // Hide all first: a renderer may be in several levels, and the chosen one must win.
    for (const Level& level : levels) LeaveOut(level, true);
    // At a height of 0.3, levels of 0.5 and 0.2 give the second; list higher ones first.
    const auto reached = [&](const Level& level) { return height >= level.screenHeight; };
    if (const auto chosen = std::ranges::find_if(levels, reached); chosen != levels.end())
        LeaveOut(*chosen, false);
}

void LodGroup::OnDisable() {
    EnabledList::OnDisable();
    for (const Level& level : levels) LeaveOut(level, false);
}

void LodGroup::LeaveOut(const Level& level, bool leftOut) {
    for (Renderer* renderer : level.renderers) {
        if (renderer) renderer->leftOut_ = leftOut;
    }
}

}  // namespace qs
