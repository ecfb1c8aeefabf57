#pragma once

#include <string>

namespace qs::BannedWords {

/// Whether the text holds a word of abuse, however it is disguised (see NameFolding::Words): most also inside
/// a longer word, a few that ordinary names hold only as a word of their own. The one table for every name
/// that others see.
bool isBanned(const std::string& word);

}  // namespace qs::BannedWords
