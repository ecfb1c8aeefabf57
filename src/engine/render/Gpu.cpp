/*
 * Looks up the GPU at each capture and paints black when none exists.
 */
#include "engine/render/Gpu.h"

#include "engine/device/Screen.h"

namespace qs {

Bitmap CaptureScreen() {
    if (Gpu* gpu = Device<Gpu>()) return gpu->CaptureScreen();
    return Bitmap::Filled(int(Screen::Size().x), int(Screen::Size().y), Colour::black);
}

}  // namespace qs
