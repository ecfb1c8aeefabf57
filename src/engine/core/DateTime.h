#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace qs {

/// A reading of a wall clock. It carries no time zone: compare UTC with UTC and local with local.
struct DateTime {
    double seconds = 0;  ///< Since that clock read 1970-01-01 00:00:00.

    /// The current peer's wall clock, or the system's where there is no peer.
    static DateTime UtcNow();
    static DateTime LocalNow();

    /// Nothing when there is no such date or time.
    static std::optional<DateTime> From(int year, int month, int day, int hour = 0, int minute = 0,
                                        int second = 0);

    /// Both take a strftime pattern such as "%Y-%m-%d %H:%M:%S". Parsing must use up the whole text.
    static std::optional<DateTime> Parse(std::string_view text, const char* pattern);
    std::string ToText(const char* pattern) const;

    /// The midnight that began its day.
    DateTime Date() const;

    DateTime AddSeconds(double count) const { return {seconds + count}; }
    DateTime AddHours(double count) const { return AddSeconds(count * 3600); }
    DateTime AddDays(double count) const { return AddHours(count * 24); }

    /// In seconds.
    double operator-(DateTime earlier) const { return seconds - earlier.seconds; }
    auto operator<=>(const DateTime&) const = default;
};

constexpr double secondsPerDay = 86400;

}  // namespace qs
