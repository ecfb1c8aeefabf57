#pragma once

#include "engine/core/DateTime.h"

namespace qs {

/// The college keeps UTC+2 all year. The event's times and the server's log lines are in that time.
constexpr double collegeHoursAheadOfUtc = 2;

inline std::string CollegeTimeText() {
    return DateTime::UtcNow().AddHours(collegeHoursAheadOfUtc).ToText("%Y-%m-%d %H:%M:%S");
}

/// The one form in which every device writes a date: "2026-03-14".
inline std::string ShortDate(DateTime time) { return time.ToText("%Y-%m-%d"); }
inline std::optional<DateTime> ParseShortDate(std::string_view text) {
    return DateTime::Parse(text, "%Y-%m-%d");
}

}  // namespace qs
