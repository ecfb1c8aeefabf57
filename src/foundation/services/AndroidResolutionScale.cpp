/*
 * Counts the frames in a run of half-second periods, then keeps the quality or sets level 4 by the
 * count of the last one.
 */
#include "foundation/services/AndroidResolutionScale.h"

#include "engine/core/Time.h"
#include "engine/render/Quality.h"

namespace qs {

void AndroidResolutionScale::CheckFrameRate() {
    if (!check.IsRunning() && framesToMonitor > 0) check = Run(Measure());
}

Routine AndroidResolutionScale::Measure() {
    constexpr double fpsMeasurePeriod = 0.5;
    co_await NextFrame();
    int frames = 0;
    for (double periodEnd = Time::UnscaledNow() + fpsMeasurePeriod; framesToMonitor > 0;
         periodEnd += fpsMeasurePeriod) {
        for (frames = 0; Time::UnscaledNow() <= periodEnd; ++frames) co_await NextFrame();
        --framesToMonitor;
    }
    // Eleven frames in the last half second give 22, which is not above the default threshold of
    // 22, so the quality drops; twelve give 24 and keep it.
    const int fps = int(frames / fpsMeasurePeriod);
    if (float(fps) > thresholdForLow) {
        Log::Info("<color=green>GOOD Framerate [{0}]. Keeping current renderscale.</color>", fps);
        co_return;
    }
    Log::Info("<color=red>LOW Framerate [{0}]. Dropping renderscale.</color>", fps);
    Quality::SetLevel(4);
}

}  // namespace qs
