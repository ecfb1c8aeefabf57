#pragma once

#include "foundation/util/Singleton.h"

namespace qs {

/// Watches the frame rate for half a minute, and drops to the lowest quality if it then is slow.
class AndroidResolutionScale : public Singleton<AndroidResolutionScale> {
public:
    int framesToMonitor = 60;    ///< Periods still to run; only the last one decides.
    float thresholdForLow = 22;  ///< Frames a second.

    void CheckFrameRate();

private:
    Routine Measure();

    RoutineHandle check;
};

}  // namespace qs
