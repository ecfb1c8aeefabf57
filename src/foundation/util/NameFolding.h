#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qs::NameFolding {

/// Characters that change the order in which text is drawn. A name that holds one can show other than it
/// reads.
bool IsDirectionControl(char32_t character);

/// Drawn as nothing: format characters, joiners, variation selectors and combining accents.
bool IsInvisible(char32_t character);

/// The words of a name as a reader sees them, in a form in which disguises fall away: lower case, plain
/// width, without accents or invisible characters, look-alike letters of other scripts and common digit swaps
/// ("sh1t") as the Latin letters that they stand for, "l" and "1" as "i", "v" as "u", and punctuation inside
/// a word left out ("f.u.c.k"). Spaces, "_" and "-" part words, but a run of single letters ("F U C K") is
/// one word. Characters outside these scripts stay as they are. `partAtCapitals` also parts "ShitLord" before
/// its "L".
std::vector<std::string> Words(std::string_view name, bool partAtCapitals = false);

/// The name with invisible characters left out and spaces trimmed: what a reader sees of it.
std::string Visible(std::string_view name);

}  // namespace qs::NameFolding
