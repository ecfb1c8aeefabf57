/*
 * Tests a dotted version against a short text rule. MeetsVersionRule picks the kind of rule by the
 * sign in it, SplitAt cuts the rule at that sign, and IsInRange or IsAnyOf checks the pieces
 * through Compare. Both sides are compared as lists of numbers, and text that does not parse
 * satisfies no comparison.
 */
#include "foundation/services/VersionRule.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"

namespace qs {
namespace {

using Pieces = std::vector<std::string>;

/// Lists compare one by one, and the shorter one first: just as versions do.
std::optional<std::vector<int>> ParseVersion(const std::string& text) {
    std::vector<int> components;
    for (const std::string& piece : Split(text, '.')) {
        const std::optional<int> number = ParseInt(piece);
        if (!number || *number < 0) return {};
        components.push_back(*number);
    }
    // Two to four components are accepted, so "7" and "1.2.3.4.5" do not parse.
    if (components.size() < 2 || components.size() > 4) return {};
    return components;
}

/// Unordered, so that every test fails, when either does not parse.
std::partial_ordering Compare(const std::string& left, const std::string& right) {
    const auto a = ParseVersion(left);
    const auto b = ParseVersion(right);
    if (!a || !b) return std::partial_ordering::unordered;
    // Numbers are compared, not text: 1.9 is below 1.10, and 1.4 is below 1.4.0.
    return *a <=> *b;
}

Pieces SplitAt(const std::string& rule, const std::string& sign) {
    // The sign may have two characters, so it is first turned into the single one that Split cuts
    // at. Dropping empty pieces leaves one bound for "<=2.0" and two for "1.0<=2.0".
    Pieces pieces = Split(ReplaceAll(rule, sign, "%"), '%');
    std::erase(pieces, "");
    return pieces;
}

bool HasUpTo(std::size_t most, const Pieces& pieces, const std::string& rule) {
    if (!pieces.empty() && pieces.size() <= most) return true;
    Log::Info("Unexpected strings length [{0}]. [{1}]", pieces.size(), rule);
    return false;
}

bool IsInRange(const std::string& version, const std::string& rule, const std::string& sign) {
    const Pieces bounds = SplitAt(rule, sign);
    if (!HasUpTo(2, bounds, rule)) return false;
    // For "1.2<1.4" the front is 1.2 and the back 1.4, so 1.2 passes and 1.4 does not. A single
    // piece is the upper bound.
    const bool hasLower = bounds.size() == 2;
    Log::Info("{}{} [{}]", hasLower ? "[" + bounds.front() + "] " : "", sign, bounds.back());

    const std::partial_ordering upper = Compare(version, bounds.back());
    // Written as a negated pass, because an unordered result is neither below nor above: testing
    // for "greater" instead would let it through.
    if (!(sign == "<" ? upper < 0 : upper <= 0)) return false;
    Log::Info("{}Version check: {} {} {}", hasLower ? "" : "[VALID] ", version, sign, bounds.back());
    if (!hasLower) return true;

    if (!(Compare(version, bounds.front()) >= 0)) return false;
    Log::Info("[VALID] Version check: {0} >= {1}", version, bounds.front());
    return true;
}

bool IsAnyOf(const std::string& version, const Pieces& candidates) {
    return std::ranges::any_of(candidates, [&](const std::string& candidate) {
        Log::Info("= [{}]", candidate);
        // Unordered also counts as unequal to 0, so a candidate that does not parse is passed over
        // and the rest are still tried.
        if (Compare(version, candidate) != 0) return false;
        Log::Info("[VALID] Version check: {0} == {1}", version, candidate);
        return true;
    });
}

}  // namespace

bool MeetsVersionRule(const std::string& version, const std::string& rule) {
    // The order of these tests matters: "<=" also contains "<" and "=", and testing for either
    // first would cut the rule at the wrong sign.
    if (Contains(rule, "<=")) return IsInRange(version, rule, "<=");
    if (Contains(rule, "<")) return IsInRange(version, rule, "<");
    if (Contains(rule, "=")) {
        const Pieces pieces = SplitAt(rule, "=");
        return HasUpTo(1, pieces, rule) && IsAnyOf(version, pieces);
    }
    // A bare "1.4.2", with neither sign nor comma, is met by no version.
    return Contains(rule, ",") && IsAnyOf(version, SplitAt(rule, ","));
}

}  // namespace qs
