/*
 * Gives the interface tests a screen of their own and a matcher for rectangles.
 */
#pragma once

#include "engine/device/Screen.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiSystem.h"
#include "support/TestUi.h"

namespace qs {

using testing::ElementsAre, testing::HasSubstr, testing::Not;

/// An empty screen on which one unit is one pixel.
class UiTest : public PeerTest {
protected:
    // The member below is initialised before this body runs, so the screen already exists when the
    // size changes.
    UiTest() { Screen::Resize({960, 540}, false); }

    Ui screen = Ui::Screen(CreateObject("Screen"));
};

// Takes the lower left corner and the size, and allows each number 0.01 of rounding.
inline testing::Matcher<Rect> IsRect(float left, float bottom, float width, float height) {
    const auto numbers = [](Rect r) { return std::vector{r.min.x, r.min.y, r.Size().x, r.Size().y}; };
    return testing::ResultOf(numbers,
                             testing::Pointwise(testing::FloatNear(0.01F), {left, bottom, width, height}));
}

}  // namespace qs
