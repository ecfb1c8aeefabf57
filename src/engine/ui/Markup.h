#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Colour.h"

namespace qs {

/// A stretch of text in one style.
struct TextSpan {
    std::string text;
    bool bold = false;
    bool italic = false;
    std::optional<Colour> colour;
    std::optional<float> size;
    float scale = 1;  ///< Of the size, from <size=N%>.
};

/// Reads <b>, <i>, <color=#RRGGBB or name> and <size=N> or <size=N%> with their closing tags, and "&lt;" and
/// "&amp;".
/// Anything else is text.
std::vector<TextSpan> ParseMarkup(std::string_view markup);

/// Makes any text safe to put into markup: it is shown just as it is. For all that players write.
std::string EscapeMarkup(std::string_view text);

}  // namespace qs
