#pragma once

#include <functional>
#include <string>
#include <string_view>

#include <fmt/core.h>

namespace qs {

enum class LogLevel { Info, Warning, Error };

/// Formats with "{}" or "{0}"; a wrong format is a compile error.
template <class... Args>
std::string Format(fmt::format_string<Args...> format, Args&&... args) {
    return fmt::vformat(format, fmt::make_format_args(args...));
}

/// Every entry is one line: control characters are escaped, so that a player's text cannot forge another.
/// Safe on any thread.
namespace Log {

void Write(LogLevel level, std::string_view text);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

/// Drops what is below "info", "warning" or "error" from the standard error stream.
void SetLevel(std::string_view name);

}  // namespace Log

/// Where one peer's lines go. Reached as `Service<LogSink>()`.
struct LogSink {
    bool print = true;
    std::function<void(LogLevel, const std::string&)> observer;  ///< The in-game console, or a test.
};

}  // namespace qs
