#pragma once

#include "engine/core/Component.h"
#include "engine/core/Record.h"

// Types for those who author content. The running game reads none of them.

namespace qs {

struct Achievement {
    MaybeText uniqueID;
    MaybeText achievementTitle;
    MaybeText achievementDescription;
    int steps = 0;
    int xpReward = 0;
    int currentStep = 0;
    bool complete = false;
};
QS_RECORD(Achievement, uniqueID, achievementTitle, achievementDescription, steps, xpReward, currentStep,
          complete)

struct AchievementObject {
    Achievement achievement;
};

class TextUpgrader : public Component {};
class GameBuilder : public Component {};
class SetResolutionMax : public Component {};

/// Names a sound inside a content package.
struct AssetReferenceAudioClip {
    std::string identifier;
};

}  // namespace qs
