/*
 * Reads the award keys out of a stored profile, writes them back, and merges two records so that
 * neither loses anything. Reading is lenient: bad values become 0 or are skipped, and the other
 * keys still count.
 */
#include "foundation/profile/StoredAwards.h"

#include <set>

namespace qs {
namespace {

/// A count of the profile: a whole number from 0, or none.
int CountOr0(const Json& value) {
    if (!value.IsNumber() || !std::isfinite(value.AsDouble())) return 0;
    // Clamped while still a double, because converting one outside the range of int is undefined:
    // 3e9 gives 2147483647, -5 gives 0, 7.9 gives 7.
    return int(std::clamp<double>(value.AsDouble(), 0, INT32_MAX));
}

}  // namespace

StoredAwards StoredAwards::ReadFrom(const Json& profile) {
    StoredAwards awards;
    if (!profile.IsObject()) return awards;
    awards.XP = CountOr0(profile["XP"]);
    const double level = profile["level"].IsNumber() ? profile["level"].AsDouble() : 0;
    awards.level = std::isfinite(level) ? float(std::clamp<double>(level, 0, 1e6)) : 0;
    awards.balloonsPopped = CountOr0(profile["balloonsPopped"]);

    const Json history = profile["XPHistory"];
    if (!history.IsObject() || !history["signatures"].IsArray()) return awards;
    std::set<std::string> known;
    for (const Json& signature : history["signatures"].Items()) {
        // The set only spots repeats; the list keeps the order of first appearance.
        if (signature.IsText() && known.insert(signature.AsText()).second)
            awards.signatures.push_back(signature.AsText());
    }
    return awards;
}

StoredAwards StoredAwards::ReadFrom(const std::string& profileText) {
    try {
        return ReadFrom(Json::Parse(profileText, "the stored profile"));
    } catch (const JsonError&) {
        return {};
    }
}

// Replaces these keys and leaves the profile's others as they are.
void StoredAwards::WriteInto(Json& profile) const {
    profile.Set("level", Json(level));
    profile.Set("XP", Json(XP));
    profile.Set("balloonsPopped", Json(balloonsPopped));
    Json list = Json::Array();
    for (const std::string& signature : signatures) list.Push(Json(signature));
    profile.Set("XPHistory", Json::Object({{"signatures", list}}));
}

StoredAwards StoredAwards::KeptWith(const StoredAwards& other) const {
    StoredAwards kept = *this;
    // Level and XP move as a pair, and on equal XP the other's level wins.
    if (other.XP >= XP) {
        kept.XP = other.XP;
        kept.level = other.level;
    }
    kept.balloonsPopped = std::max(balloonsPopped, other.balloonsPopped);
    std::set<std::string> known(signatures.begin(), signatures.end());
    // Signatures a, b merged with b, c give a, b, c.
    for (const std::string& signature : other.signatures) {
        if (known.insert(signature).second) kept.signatures.push_back(signature);
    }
    return kept;
}

}  // namespace qs
