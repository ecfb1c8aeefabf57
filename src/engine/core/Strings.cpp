#include "engine/core/Strings.h"

#include <charconv>
#include <cmath>

namespace qs {
namespace {

constexpr char32_t replacement = 0xFFFD;

int UnitsOf(char32_t character) { return character > 0xFFFF ? 2 : 1; }

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    const std::string trimmed = Trim(text);
    const char* last = trimmed.data() + trimmed.size();
    Number value{};
    const auto [end, error] = std::from_chars(trimmed.data(), last, value);
    if (error != std::errc{} || end != last || !std::isfinite(double(value))) return {};
    return value;
}

std::string ShiftLetters(std::string_view text, char from, char to) {
    std::string result(text);
    for (char& letter : result) {
        if (letter >= from && letter < from + 26) letter = char(letter - from + to);
    }
    return result;
}

}  // namespace

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (;;) {
        const std::size_t end = text.find(separator);
        pieces.emplace_back(text.substr(0, end));
        if (end == text.npos) return pieces;
        text.remove_prefix(end + 1);
    }
}

std::string JoinWith(const std::vector<std::string>& pieces, std::string_view separator) {
    std::string text;
    for (const std::string& piece : pieces) {
        if (&piece != pieces.data()) text += separator;
        text += piece;
    }
    return text;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    for (std::size_t found = 0; !from.empty() && (found = text.find(from)) != text.npos;) {
        result.append(text.substr(0, found)).append(to);
        text.remove_prefix(found + from.size());
    }
    return result.append(text);
}

std::string Trim(std::string_view text) {
    constexpr std::string_view spaces = " \t\r\n";
    const std::size_t first = text.find_first_not_of(spaces);
    if (first == text.npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(spaces) - first + 1));
}

std::string ToLower(std::string_view text) { return ShiftLetters(text, 'A', 'a'); }
std::string ToUpper(std::string_view text) { return ShiftLetters(text, 'a', 'A'); }

std::optional<int> ParseInt(std::string_view text) { return ParseNumber<int>(text); }
std::optional<float> ParseFloat(std::string_view text) { return ParseNumber<float>(text); }

bool IsValidUtf8(std::string_view text) {
    for (std::size_t offset = 0; offset < text.size();) {
        const std::size_t start = offset;
        if (NextCharacter(text, offset) == replacement && offset == start + 1) return false;
    }
    return true;
}

char32_t NextCharacter(std::string_view text, std::size_t& offset) {
    const auto lead = static_cast<unsigned char>(text[offset++]);
    if (lead < 0x80) return lead;
    if (lead < 0xC0 || lead > 0xF4) return replacement;

    const std::size_t following = 1 + (lead >= 0xE0) + (lead >= 0xF0);
    if (offset + following > text.size()) return replacement;
    char32_t character = lead & (0x3F >> following);
    for (std::size_t i = 0; i < following; ++i) {
        const auto next = static_cast<unsigned char>(text[offset + i]);
        if ((next & 0xC0) != 0x80) return replacement;
        character = character << 6 | (next & 0x3F);
    }
    constexpr char32_t least[] = {0, 0x80, 0x800, 0x10000};
    const bool surrogate = character >= 0xD800 && character <= 0xDFFF;
    if (character < least[following] || character > 0x10FFFF || surrogate) return replacement;
    offset += following;
    return character;
}

void AppendCharacter(std::string& text, char32_t character) {
    const int following = (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
    constexpr unsigned leads[] = {0, 0xC0, 0xE0, 0xF0};
    text += char(leads[following] | character >> (6 * following));
    for (int i = following - 1; i >= 0; --i) text += char(0x80 | (character >> (6 * i) & 0x3F));
}

std::string FromWindows1252(std::string_view bytes) {
    // 0x80 to 0x9F; the rest of the page is Latin-1, whose bytes are their own code points.
    constexpr char16_t specials[32] = {0x20AC, 0x81,   0x201A, 0x192,  0x201E, 0x2026, 0x2020, 0x2021,
                                       0x2C6,  0x2030, 0x160,  0x2039, 0x152,  0x8D,   0x17D,  0x8F,
                                       0x90,   0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                       0x2DC,  0x2122, 0x161,  0x203A, 0x153,  0x9D,   0x17E,  0x178};
    std::string text;
    text.reserve(bytes.size());
    for (const char byte : bytes) {
        const auto code = std::uint8_t(byte);
        AppendCharacter(text, code >= 0x80 && code < 0xA0 ? specials[code - 0x80] : char32_t(code));
    }
    return text;
}

int TextLength(std::string_view text) {
    int units = 0;
    for (std::size_t offset = 0; offset < text.size();) units += UnitsOf(NextCharacter(text, offset));
    return units;
}

std::string TextPrefix(std::string_view text, int units) {
    std::size_t end = 0;
    for (std::size_t offset = 0; offset < text.size(); end = offset) {
        units -= UnitsOf(NextCharacter(text, offset));
        if (units < 0) break;
    }
    return std::string(text.substr(0, end));
}

}  // namespace qs
