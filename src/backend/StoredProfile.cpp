#include "backend/StoredProfile.h"

#include <set>

#include "backend/Refusal.h"

namespace qs::stored_profile {
namespace {

/// What a profile holds before any award.
Json NoAward(const std::string& key) {
    if (key == "XPHistory") return Json::Object({{"signatures", Json::Array()}});
    return Json(0);
}

constexpr std::array awardKeys{"level", "XP", "balloonsPopped", "XPHistory"};

/// An unreadable stored profile holds no awards that could be kept.
Json ReadStored(const std::optional<std::string>& stored) {
    if (!stored) return Json::Object();
    try {
        Json profile = Json::Parse(*stored, "the stored profile");
        return profile.IsObject() ? profile : Json::Object();
    } catch (const JsonError&) {
        return Json::Object();
    }
}

std::int64_t NumberOr0(const Json& value) { return value.IsNumber() ? value.AsInt64() : 0; }

std::vector<std::string> SignaturesOf(const Json& profile) {
    std::vector<std::string> signatures;
    if (!profile["XPHistory"].IsObject() || !profile["XPHistory"]["signatures"].IsArray()) return signatures;
    for (const Json& signature : profile["XPHistory"]["signatures"].Items()) {
        if (signature.IsText()) signatures.push_back(signature.AsText());
    }
    return signatures;
}

}  // namespace

std::string KeepAwards(const std::string& sent, const std::optional<std::string>& stored) {
    Json profile = Json::Parse(sent, "the profile");
    RequireValid(profile.IsObject(), "A profile is a JSON object.");
    const Json kept = ReadStored(stored);
    for (const char* key : awardKeys) profile.Set(key, kept.Has(key) ? kept[key] : NoAward(key));
    return profile.ToText();
}

std::string TakeAwards(const std::optional<std::string>& stored, const calls::StoreAwards& awards) {
    Json profile = ReadStored(stored);
    const std::int64_t storedXP = NumberOr0(profile["XP"]);
    if (awards.XP >= storedXP) {
        profile.Set("level", Json(awards.level));
        profile.Set("XP", Json(awards.XP));
    }
    profile.Set("balloonsPopped",
                Json(std::max<std::int64_t>(NumberOr0(profile["balloonsPopped"]), awards.balloonsPopped)));

    std::vector<std::string> signatures = SignaturesOf(profile);
    std::set<std::string> known(signatures.begin(), signatures.end());
    for (const std::string& signature : awards.signatures) {
        if (known.insert(signature).second) signatures.push_back(signature);
    }
    Json list = Json::Array();
    for (const std::string& signature : signatures) list.Push(Json(signature));
    profile.Set("XPHistory", Json::Object({{"signatures", list}}));
    return profile.ToText();
}

}  // namespace qs::stored_profile
