/*
 * Reads a colour from an exact lower-case name or from hex digits after a '#', and gives nothing
 * for other text.
 */
#include "engine/core/Colour.h"

#include <array>
#include <charconv>
#include <map>

namespace qs {

std::optional<Colour> Colour::Parse(std::string_view text) {
    static const std::map<std::string_view, std::uint32_t> named{
        {"black", 0x000000}, {"blue", 0x0000FF},    {"cyan", 0x00FFFF},   {"green", 0x008000},
        {"grey", 0x808080},  {"magenta", 0xFF00FF}, {"orange", 0xFFA500}, {"purple", 0x800080},
        {"red", 0xFF0000},   {"white", 0xFFFFFF},   {"yellow", 0xFFFF00}};
    if (const auto found = named.find(text); found != named.end()) return Hex(found->second);
    if (!text.starts_with('#')) return {};
    text.remove_prefix(1);
    if (text.size() != 3 && text.size() != 4 && text.size() != 6 && text.size() != 8) return {};

    const std::size_t digits = text.size() < 6 ? 1 : 2;
    // Alpha stays 255 when the text has only three channels.
    std::array<std::uint8_t, 4> channels{0, 0, 0, 255};
    for (std::size_t i = 0; i < text.size() / digits; ++i) {
        const char* first = text.data() + i * digits;
        // Stopping early means a bad digit, as in "1g".
        if (std::from_chars(first, first + digits, channels[i], 16).ptr != first + digits) return {};
        // Repeats the digit: F becomes 15 * 17 = 255, and 8 becomes 136, or 0x88.
        if (digits == 1) channels[i] *= 17;
    }
    return Bytes(channels[0], channels[1], channels[2], channels[3]);
}

}  // namespace qs
