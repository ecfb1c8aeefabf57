/*
 * Judges names by their length, hidden characters, folded words and the table of banned words.
 * IsFit joins these tests and Shown returns an empty string for a name that fails them.
 */
#include "foundation/util/NameRules.h"

#include "engine/core/Strings.h"
#include "foundation/util/BannedWords.h"
#include "foundation/util/NameFolding.h"

namespace qs::NameRules {
namespace {

bool HoldsControls(std::string_view name) {
    for (std::size_t offset = 0; offset < name.size();) {
        const char32_t character = NextCharacter(name, offset);
        if (character < 0x20 || (character >= 0x7F && character < 0xA0) ||
            NameFolding::IsDirectionControl(character))
            return true;
    }
    return false;
}

}  // namespace

bool HasFitLength(std::string_view name) {
    const int length = TextLength(name);
    return length >= shortest && length <= longest;
}

bool IsFit(std::string_view name) {
    // The length must fit both as stored and as seen, so invisible characters can neither fill up
    // a short name nor swell one past the limit. The test on Words refuses a name of nothing but
    // symbols.
    return HasFitLength(name) && HasFitLength(NameFolding::Visible(name)) && !HoldsControls(name) &&
           !NameFolding::Words(name).empty() && !BannedWords::isBanned(std::string(name));
}

bool AreSame(std::string_view name, std::string_view other) {
    // Joined without a separator, so spacing and hyphens do not tell names apart: "Ann-Lee" and
    // "annlee" both give "anniee".
    return JoinWith(NameFolding::Words(name), "") == JoinWith(NameFolding::Words(other), "");
}

bool MayHave(Faction faction, bool staff) {
    // Depends on the order of Faction's values: a new one placed before `guest` is open to
    // everybody.
    return faction <= Faction::guest || (faction == Faction::general && staff);
}

std::string Shown(const std::string& name) { return IsFit(name) ? name : std::string(); }

}  // namespace qs::NameRules
