/*
 * Merges a profile that was sent with the awards in the stored one, and returns the text to store
 * without touching the database itself. Sent text is read strictly and a fault in it throws, while
 * unreadable stored text counts as empty, so that it cannot block later writes.
 */
#include "backend/StoredProfile.h"

#include "backend/Refusal.h"
#include "engine/core/Log.h"
#include "foundation/profile/ProfileData.h"

namespace qs::stored_profile {
namespace {

/// An unreadable stored profile holds no awards that could be kept.
Json ReadStored(const std::optional<std::string>& stored) {
    if (!stored) return Json::Object();
    try {
        Json profile = Json::Parse(*stored, "the stored profile");
        // Valid JSON of another kind, such as a list, is treated like unreadable text.
        return profile.IsObject() ? profile : Json::Object();
    } catch (const JsonError&) {
        return Json::Object();
    }
}

Json ReadSent(const std::string& sent) {
    Json profile = Json::Parse(sent, "the profile");
    RequireValid(profile.IsObject(), "A profile is a JSON object.");
    return profile;
}

}  // namespace

Shared<ProfileData> ReadPlayersOwn(const std::string& sent) {
    // Stands outside the try, so that only a failed field conversion is reported as a wrong type.
    const Json profile = ReadSent(sent);
    try {
        return FromJson<Shared<ProfileData>>(profile);
    } catch (const JsonError& error) {
        throw Refusal(calls::InvalidRequest,
                      Format("A field of the profile has the wrong type: {}", error.what()));
    }
}

Shared<ProfileData> ReadGamesOwn(const std::optional<std::string>& stored) {
    try {
        return stored ? FromJson<Shared<ProfileData>>(Json::Parse(*stored, "the stored profile")) : nullptr;
    } catch (const JsonError&) {
        return nullptr;
    }
}

std::string KeepAwards(const std::string& sent, const std::optional<std::string>& stored) {
    Json profile = ReadSent(sent);
    // Awards are read from the stored text alone; whatever the player claims in the sent one is
    // not consulted.
    StoredAwards::ReadFrom(ReadStored(stored)).WriteInto(profile);
    return profile.ToText();
}

std::string KeepLargerAwards(const std::string& sent, const std::optional<std::string>& stored) {
    Json profile = ReadSent(sent);
    // The sent awards are read before WriteInto changes the profile. With 500 XP stored and 0
    // sent, 500 stays, while the other fields are those sent.
    StoredAwards::ReadFrom(ReadStored(stored)).KeptWith(StoredAwards::ReadFrom(profile)).WriteInto(profile);
    return profile.ToText();
}

std::string TakeAwards(const std::optional<std::string>& stored, const StoredAwards& awards) {
    // Here the stored profile is the base, so its other fields survive. With none stored, the
    // awards go into an empty object.
    Json profile = ReadStored(stored);
    StoredAwards::ReadFrom(profile).KeptWith(awards).WriteInto(profile);
    return profile.ToText();
}

}  // namespace qs::stored_profile
