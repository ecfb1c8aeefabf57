#pragma once

#include "engine/core/Record.h"

namespace qs {

enum class LoginStreakResult { StreakIncreased, StreakAchieved };
QS_ENUM(LoginStreakResult, StreakIncreased, StreakAchieved)

struct LoginStreakData {
    MaybeText lastLoginDateTime;
    MaybeText lastLoginStreakDateTime;  ///< When the streak last changed.
    int loginStreak = 0;

    /// Counts today's login. Days are those of UTC.
    LoginStreakResult Login();
};
QS_RECORD(LoginStreakData, lastLoginDateTime, lastLoginStreakDateTime, loginStreak)

}  // namespace qs
