/*
 * Keeps each account's profile in step with the backend by comparing its JSON with the text last
 * stored. Adopt registers a profile at login, Send looks for changes at intervals, and Write
 * uploads them, one write per account at a time. Quitting is held while an account has unsaved
 * changes.
 */
#include "foundation/account/ProfileStore.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "foundation/account/BackendClient.h"

namespace qs {

ProfileStore::ProfileStore() {
    Application::HoldQuit(*this, [this] {
        return std::ranges::any_of(accounts_, [](const auto& entry) { return !entry.second.IsStored(); });
    });
}

bool ProfileStore::Watched::IsStored() const { return !writing && ToJson(profile).ToText() == storedText; }

Shared<ProfileData> ProfileStore::Adopt(const std::string& playerID, const Shared<ProfileData>& loaded,
                                        bool mended) {
    Watched& watched = accounts_[playerID];
    // Kept per account, so a late write still goes out under its own session after another account
    // has logged in.
    watched.sessionToken = Service<BackendClient>().SessionToken();
    // A copy with unsaved changes wins over the loaded one, which would otherwise discard them.
    if (!watched.profile || watched.IsStored()) {
        watched.profile = loaded;
        watched.storedText = mended ? "" : ToJson(loaded).ToText();
    }
    return watched.profile;
}

void ProfileStore::Replace(const Shared<ProfileData>& old, const Shared<ProfileData>& fresh) {
    for (auto& [playerID, watched] : accounts_) {
        if (watched.profile == old) watched.profile = fresh;
    }
}

void ProfileStore::Send() {
    if (Time::UnscaledNow() < nextLook_) return;
    nextLook_ = Time::UnscaledNow() + (Application::IsQuitting() ? 0.1 : 1);
    for (auto& [playerID, watched] : accounts_) {
        if (!watched.writing) Write(playerID, watched);
    }
}

void ProfileStore::Write(const std::string& playerID, Watched& watched) {
    const std::string text = ToJson(watched.profile).ToText();
    if (text == watched.storedText) return;
    watched.writing = true;

    // Stores the text that was sent, not the profile's present state, so a change made during the
    // write still differs and goes out at the next look. The captured reference requires that
    // entries of accounts_ are not erased while a write is under way.
    const auto stored = [&watched, text] {
        Log::Info("The user profile was updated in the backend");
        watched.storedText = text;
        watched.writing = watched.failing = false;
    };
    const auto failed = [&watched](const calls::Error& error) {
        if (!watched.failing)
            Log::Warning("Uploading the user profile to the backend failed - {}", error.message);
        watched.storedText.clear();  // The write may have arrived though its answer did not.
        watched.failing = true;
        watched.writing = false;
    };
    Service<BackendClient>().Send(calls::UpdateUserData{playerID, key, text}, {*this, stored},
                                  {*this, failed}, watched.sessionToken);
}

}  // namespace qs
