#pragma once

#include "campus/figure/Figure.h"
#include "campus/figure/Motions.h"
#include "engine/animation/AnimatorController.h"

namespace qs {

/// A player's animator goes by the integers "Stance" and "Hands", the floats "Speed" and "Climb" in metres a
/// second, "Driving Velocity X" and "Driving Velocity Z", and the trigger "Emote" with its "EmoteID".
/// It raises the cues "Emoted" as an emote begins, and "Hat thrown".
enum class Stance { OnFoot, InAir, Skating, Driving, Dashing, Bailing };
enum class Hands { Free, Holding, Carrying, Balloon, Wheel };

const AnimatorControllerPtr& FigureAnimator(FigureRole role);

struct EmoteKind {
    int id;
    const char* name;  ///< Also the last part of its sound's path.
    const char* emoji;
    const Motion& motion;
};

inline const std::array<EmoteKind, 8> emoteKinds{{
    {1, "Wave", "👋", motions::wave},
    {2, "Clap", "👏", motions::clap},
    {3, "Cheer", "🎉", motions::cheer},
    {4, "Dance", "🎵", motions::dance},
    {5, "Laugh", "😂", motions::laugh},
    {6, "Heart", "💖", motions::heart},
    {7, "Think", "🤔", motions::think},
    {8, "Bow", "🙇", motions::bow},
}};

}  // namespace qs
