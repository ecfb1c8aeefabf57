#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qs {

/// Keeps empty pieces; an empty text gives one.
std::vector<std::string> Split(std::string_view text, char separator);
std::string JoinWith(const std::vector<std::string>& pieces, std::string_view separator);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
std::string Trim(std::string_view text);
inline bool Contains(std::string_view text, std::string_view part) { return text.find(part) != text.npos; }

/// ASCII letters only.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);

/// The whole text, spaces around it aside, must be one finite number. The same in every locale.
std::optional<int> ParseInt(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);

bool IsValidUtf8(std::string_view text);

/// Reads the character at `offset` and moves past it. A broken sequence reads as U+FFFD, one byte long.
char32_t NextCharacter(std::string_view text, std::size_t& offset);
void AppendCharacter(std::string& text, char32_t character);

/// Reads bytes in the Windows-1252 code page, in which Windows programs save text files, and gives them as
/// UTF-8. The five bytes that it leaves undefined stand for the control characters of the same number.
std::string FromWindows1252(std::string_view bytes);

/// The length in UTF-16 units, which is how the game's rules count characters.
int TextLength(std::string_view text);

/// The longest start of the text within `units` UTF-16 units; never half a character.
std::string TextPrefix(std::string_view text, int units);

}  // namespace qs
