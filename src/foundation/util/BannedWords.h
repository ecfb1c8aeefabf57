#pragma once

#include <string>

namespace qs::BannedWords {

/// Whether the text holds a word of abuse, in any letter case and also inside a longer word.
bool isBanned(const std::string& word);

}  // namespace qs::BannedWords
