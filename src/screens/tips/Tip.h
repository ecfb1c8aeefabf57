#pragma once

#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Record.h"

namespace qs {

QS_ENUM(Platform, Desktop, Android, IOS)

/// One hint on how to play, as content/tips.json gives it.
struct Tip {
    std::vector<Platform> platforms;  ///< Where it is shown.
    std::string tipTitle;
    float tipDisplayTime = 8;  ///< Seconds.
    std::string tipSummary;
    std::string tipFullDescription;
    std::string instructionClip;  ///< A name in content/videos.json.
    bool videoIsLoopable = false;
};
QS_RECORD(Tip, platforms, tipTitle, tipDisplayTime, tipSummary, tipFullDescription, instructionClip,
          videoIsLoopable)

}  // namespace qs
