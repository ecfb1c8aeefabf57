#pragma once

#include <string>

namespace qs {

/// What the settings screen edits. The peer's one is `Service<SettingsObject>()`.
struct SettingsObject {
    float soundValue = 1;  ///< From 0 to 1, as the next.
    float musicValue = 1;
    bool tipsEnabled = true;
    float sensitivityAdjustment = 0;
    bool cinematicOrbit = true;
    std::string reportIssuesURL = "/help.html";
    std::string resolution;  ///< "1280x720"; empty until one is chosen.
    bool fullscreenEnabled = true;
};

}  // namespace qs
