#pragma once

#include "engine/render/Bitmap.h"

namespace qs {

/// The device that draws every camera and the flat layers in the Draw step. The server has none.
class Gpu {
public:
    virtual ~Gpu() = default;

    /// The frame that was just drawn, opaque: call it after `co_await EndOfFrame()`.
    virtual Bitmap CaptureScreen() = 0;

    /// True when the processor does the drawing.
    virtual bool IsSoftware() const = 0;
};

/// What the GPU captures; without one, a black picture of the screen's size.
Bitmap CaptureScreen();

}  // namespace qs
