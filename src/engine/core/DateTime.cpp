/*
 * Turns clock readings, calendar fields and texts into a single count of seconds, and back. UtcNow
 * is the source for LocalNow, which only shifts it, and Parse hands its fields to From, so both
 * refuse impossible dates by the same checks.
 */
#include "engine/core/DateTime.h"

#include <array>
#include <chrono>
#include <cmath>
#include <ctime>

#include "engine/core/Peer.h"
#include "engine/core/Time.h"

namespace qs {

DateTime DateTime::UtcNow() {
    if (Peer::HasCurrent()) {
        // A simulated start moves on with the peer's unscaled time, so the system clock plays no
        // part.
        if (const auto start = Peer::Current().options().simulatedWallTime)
            return {*start + Time::UnscaledNow()};
    }
    return {std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count()};
}

DateTime DateTime::LocalNow() {
    const DateTime utc = UtcNow();
    const auto whole = std::time_t(utc.seconds);
    std::tm local{};
    localtime_r(&whole, &local);
    // The offset is the one in force at that instant, in seconds east of UTC: 7200 for UTC+2.
    return utc.AddSeconds(double(local.tm_gmtoff));
}

std::optional<DateTime> DateTime::From(int year, int month, int day, int hour, int minute, int second) {
    const auto within = [](int value, int low, int high) { return value >= low && value <= high; };
    if (!within(year, 1, 9999) || !within(month, 1, 12) || !within(day, 1, 31)) return {};
    if (!within(hour, 0, 23) || !within(minute, 0, 59) || !within(second, 0, 59)) return {};
    // The range checks let February 30 through; the calendar check catches it.
    const auto date = std::chrono::year(year) / month / day;
    if (!date.ok()) return {};
    const auto days = double(std::chrono::sys_days(date).time_since_epoch().count());
    return DateTime{days * secondsPerDay + hour * 3600 + minute * 60 + second};
}

std::optional<DateTime> DateTime::Parse(std::string_view text, const char* pattern) {
    const std::string terminated(text);
    // Fields the pattern leaves out keep these defaults, so "%H:%M" gives a time on 1970-01-01.
    std::tm parts{.tm_mday = 1, .tm_year = 70};
    if (strptime(terminated.c_str(), pattern, &parts) != terminated.c_str() + terminated.size()) return {};
    return From(parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday, parts.tm_hour, parts.tm_min,
                parts.tm_sec);
}

std::string DateTime::ToText(const char* pattern) const {
    // Rounding down matters before 1970: -0.5 must become -1, which is 23:59:59 of the day before,
    // not 0.
    const auto whole = std::time_t(std::floor(seconds));
    std::tm parts{};
    gmtime_r(&whole, &parts);
    std::array<char, 128> buffer{};
    // strftime returns 0 when the result does not fit the buffer, which gives an empty text.
    return {buffer.data(), std::strftime(buffer.data(), buffer.size(), pattern, &parts)};
}

DateTime DateTime::Date() const { return {std::floor(seconds / secondsPerDay) * secondsPerDay}; }

}  // namespace qs
