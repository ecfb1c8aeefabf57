/*
 * Picks one row of a fixed table of levels for each peer: StartingLevel gives the first choice,
 * and SetLevel clamps later ones into the table.
 */
#include "engine/render/Quality.h"

#include "engine/core/Settings.h"
#include "engine/device/Screen.h"
#include "engine/render/Gpu.h"

namespace qs {
namespace {

constexpr std::array<Quality, Quality::lowest + 1> levels{{
    {4096, 90, true, 4, 16, infinity},
    {3072, 75, true, 4, 16, infinity},
    {2048, 60, true, 2, 12, 2560 * 1440},
    {1536, 45, true, 1, 8, 1920 * 1080},
    {2048, 70, false, 1, 6, 1366 * 768},
}};

// A setting of 0 or more wins. Otherwise a software GPU starts at the lowest level, and anything
// else, even no GPU, at 1.
int StartingLevel() {
    const int named = Service<Settings>().Int("graphics.quality", -1, Quality::lowest);
    if (named >= 0) return named;
    const Gpu* gpu = Device<Gpu>();
    return gpu && gpu->IsSoftware() ? Quality::lowest : 1;
}

PeerLocal<int> currentLevel{StartingLevel};

}  // namespace

int Quality::Level() { return currentLevel; }

void Quality::SetLevel(int level) { currentLevel = std::clamp(level, 0, lowest); }

const Quality& Quality::Current() { return levels[Level()]; }

float Quality::ResolutionScale() {
    const Vector2 size = Screen::Size();
    // The limit is an area, so the root makes it a scale for each side: at level 2, 3840 by 2160
    // gives sqrt(0.444), about 0.67.
    return std::min(1.0F, std::sqrt(Current().mostPixels / (size.x * size.y)));
}

}  // namespace qs
