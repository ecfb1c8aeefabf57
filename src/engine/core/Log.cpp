/*
 * Escapes each entry to a single line, then routes it: without a current peer or its sink it goes
 * to the shared stderr printer, otherwise the sink decides whether it is printed under the peer's
 * name and who observes it.
 */
#include "engine/core/Log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include "engine/core/Errors.h"
#include "engine/core/Peer.h"

namespace qs::Log {
namespace {

spdlog::logger& Printer() {
    static spdlog::logger printer = [] {
        spdlog::logger made("", std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
        made.set_pattern("%H:%M:%S.%e %^%l%$ %v");
        return made;
    }();
    return printer;
}

std::string OnOneLine(std::string_view text) {
    std::string line;
    line.reserve(text.size());
    for (const char character : text) {
        // Without the unsigned cast, the bytes of UTF-8 letters could be negative and be escaped
        // as control characters.
        const auto code = static_cast<unsigned char>(character);
        if (character == '\n') {
            line += "\\n";
        } else if (code < 0x20 || code == 0x7F) {
            line += fmt::format("\\x{:02x}", code);
        } else {
            line += character;
        }
    }
    return line;
}

spdlog::level::level_enum PrinterLevel(LogLevel level) {
    if (level == LogLevel::Error) return spdlog::level::err;
    return level == LogLevel::Warning ? spdlog::level::warn : spdlog::level::info;
}

}  // namespace

void Write(LogLevel level, std::string_view text) {
    const std::string line = OnOneLine(text);
    const LogSink* sink = Peer::HasCurrent() ? Device<LogSink>() : nullptr;
    if (!sink) {
        // The text is passed as an argument, so braces in it are not read as a format.
        Printer().log(PrinterLevel(level), "{}", line);
        return;
    }
    if (sink->print) Printer().log(PrinterLevel(level), "[{}] {}", Peer::Current().options().name, line);
    // The observer gets the line even when printing is off or SetLevel would drop it.
    if (sink->observer) sink->observer(level, line);
}

void SetLevel(std::string_view name) {
    // Checked here because spdlog reads an unknown name as "off", which would silence the printer.
    if (name != "info" && name != "warning" && name != "error") {
        throw StartupError(
            fmt::format("The setting log.level must be info, warning or error, not '{}'.", name));
    }
    Printer().set_level(spdlog::level::from_str(std::string(name)));
}

}  // namespace qs::Log
