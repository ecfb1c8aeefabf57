/*
 * Counts logins on successive days and reports when five are reached, working only on the record's
 * own two dates and counter.
 */
#include "foundation/profile/LoginStreakData.h"

#include "engine/core/Log.h"
#include "foundation/util/Dates.h"

namespace qs {

LoginStreakResult LoginStreakData::Login() {
    constexpr int fullStreak = 5;
    const DateTime now = DateTime::UtcNow();
    const bool firstLogin = std::exchange(lastLoginDateTime, ShortDate(now)).empty();
    const auto lastChange = ParseShortDate(lastLoginStreakDateTime);
    if (firstLogin || !lastChange) {
        loginStreak = 1;
        lastLoginStreakDateTime = lastLoginDateTime;
        return LoginStreakResult::StreakIncreased;
    }

    // Whole days since the last change; a further login within the day, or a clock set back,
    // changes no count.
    const int days = int((now - *lastChange) / secondsPerDay);
    if (days < 1) return LoginStreakResult::StreakIncreased;
    lastLoginStreakDateTime = lastLoginDateTime;
    // The cap keeps a huge stored streak from overflowing: 4 becomes 5, and anything above 5
    // becomes 6.
    loginStreak = days == 1 ? std::min(loginStreak, fullStreak) + 1 : 0;
    if (days == 1) Log::Info("Login streak: {0}", loginStreak);
    if (loginStreak < fullStreak) return LoginStreakResult::StreakIncreased;

    Log::Info("Login Streak achieved!");
    loginStreak = 0;
    return LoginStreakResult::StreakAchieved;
}

}  // namespace qs
