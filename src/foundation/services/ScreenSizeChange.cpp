/*
 * Compares the window's width and height in each frame and raises the event when the longer side
 * changes. OverridePortrait raises it too, with the orientation unchanged.
 */
#include "foundation/services/ScreenSizeChange.h"

#include "engine/core/Log.h"
#include "engine/device/Screen.h"

namespace qs {

void ScreenSizeChange::OnFrame() {
    const Vector2 res = Screen::Size();
    // A square window keeps the last orientation: going from 800x600 to 700x700 announces nothing.
    if (res.x == res.y) return;
    const auto seen = res.x < res.y ? screenOrientation::Portrait : screenOrientation::Landscape;
    if (std::exchange(_screenOrientation, seen) != seen) Announce();
}

void ScreenSizeChange::Announce() {
    OnScreenSizeChanged.Raise(_screenOrientation);
    Log::Info("UpdateRes {}", _screenOrientation == screenOrientation::Portrait ? "Portrait" : "Landscape");
}

void ScreenSizeChange::OverridePortrait(bool value) {
    Log::Info("OverridePortrait: {}", value ? "True" : "False");
    screenPortraitOverride = value;
    OnScreenSizeChanged.Raise(_screenOrientation);
}

}  // namespace qs
