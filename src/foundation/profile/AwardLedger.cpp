/*
 * Holds each account's XP, popped balloons and signatures in memory and writes them to the backend
 * in the background. Begin merges the stored awards into memory; later changes mark the account as
 * unstored, and a repeating routine sends marked accounts until a reply clears the mark. A change
 * counter ties the two sides together, so that a reply cannot clear changes made after its request
 * was sent.
 */
#include "foundation/profile/AwardLedger.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "foundation/account/BackendClient.h"

namespace qs {
namespace {

// Null stands for both an absent and an unreadable profile, so callers of Stored cannot tell the
// two apart.
Shared<ProfileData> ReadStored(const std::string& playerId, const std::string& text) {
    if (text.empty()) return nullptr;
    try {
        return FromJson<Shared<ProfileData>>(Json::Parse(text, "the stored profile"));
    } catch (const JsonError& error) {
        Log::Warning("The stored profile of [{}] cannot be read, so only its awards are taken: {}", playerId,
                     error.what());
        return nullptr;
    }
}

}  // namespace

void AwardLedger::OnCreate() {
    // Quitting is held back while an account still has awards waiting to be stored.
    Application::HoldQuit(*this, [this] { return !unstored_.empty(); });
}

void AwardLedger::OnStart() { Run(KeepStoring()); }

// Creates an empty account on first use. The const readers use find instead, so asking about a
// player adds none.
AwardLedger::Account& AwardLedger::Of(const std::string& playerId) { return accounts_[playerId]; }

void AwardLedger::Begin(const std::string& playerId, const std::string& storedProfile) {
    Account& account = Of(playerId);
    account.stored = ReadStored(playerId, storedProfile);

    // Read on their own, so that a profile that the player broke elsewhere still keeps what was paid. Another
    // server of the same backend may have paid this account since it was last here.
    const StoredAwards stored = StoredAwards::ReadFrom(storedProfile);
    // The larger total wins, because the two may include the same awards and must not be added up.
    // With 120 in memory and 100 stored, the 20 not yet stored survive; with 100 and 120, the
    // backend's gain is taken over.
    account.XP = std::max(account.XP, stored.XP);
    account.balloonsPopped = std::max(account.balloonsPopped, stored.balloonsPopped);
    for (const std::string& signature : stored.signatures) {
        // The set guards the list, so each signature is listed once, in order of arrival.
        if (account.signedAlready.insert(signature).second) account.signatures.emplace_back(signature);
    }
}

Shared<ProfileData> AwardLedger::Stored(const std::string& playerId) const {
    const auto account = accounts_.find(playerId);
    return account == accounts_.end() ? nullptr : account->second.stored;
}

bool AwardLedger::HasSigned(const std::string& playerId, const std::string& signature) const {
    const auto account = accounts_.find(playerId);
    return account != accounts_.end() && account->second.signedAlready.contains(signature);
}

bool AwardLedger::Sign(const std::string& playerId, const std::string& signature) {
    Account& account = Of(playerId);
    // Test and record are one step: false means that it was signed before, and nothing is changed
    // or sent.
    if (!account.signedAlready.insert(signature).second) return false;
    account.signatures.emplace_back(signature);
    Changed(playerId, account);
    return true;
}

int AwardLedger::AddXP(const std::string& playerId, int xp) {
    Account& account = Of(playerId);
    // The sum is made in 64 bits and then clamped, so 2147483000 + 1000 gives 2147483647 instead
    // of overflowing, and a negative amount stops at 0.
    account.XP = int(std::clamp<std::int64_t>(std::int64_t(account.XP) + xp, 0, INT32_MAX));
    Changed(playerId, account);
    return account.XP;
}

int AwardLedger::AddBalloons(const std::string& playerId, int count) {
    Account& account = Of(playerId);
    account.balloonsPopped =
        int(std::clamp<std::int64_t>(std::int64_t(account.balloonsPopped) + count, 0, INT32_MAX));
    Changed(playerId, account);
    return account.balloonsPopped;
}

void AwardLedger::CopyAwardsInto(const std::string& playerId, ProfileData& profile) const {
    const auto found = accounts_.find(playerId);
    // A player without an account gets the values of a fresh one, which overwrite whatever awards
    // the profile brought along.
    const Account none;
    const Account& account = found == accounts_.end() ? none : found->second;
    profile.SetXP(account.XP);
    profile.balloonsPopped = account.balloonsPopped;
    profile.XPHistory = Shared<XPHistory>::New();
    profile.XPHistory->signatures = account.signatures;
}

void AwardLedger::Changed(const std::string& playerId, Account& account) {
    // Counted even when the account is already marked, as this is how a reply finds that its
    // request is out of date.
    ++account.changes;
    unstored_.insert(playerId);
}

Routine AwardLedger::KeepStoring() {
    for (;;) {
        co_await UnscaledSeconds(0.5F);
        constexpr int mostAtOnce = 32;
        int count = 0;
        // Store must return before its reply is handled, since the reply erases from the very set
        // that is being walked.
        for (const std::string& playerId : unstored_) {
            Account& account = Of(playerId);
            if (account.underWay) continue;
            // Accounts under way are not counted. The 33rd other one ends the pass, keeps its mark
            // and waits for a later pass.
            if (++count > mostAtOnce) break;
            Store(playerId, account);
        }
    }
}

void AwardLedger::Store(const std::string& playerId, Account& account) {
    account.underWay = true;
    // A scratch profile, used so that SetXP works out the level that goes with the XP.
    ProfileData levelled;
    levelled.SetXP(account.XP);
    calls::StoreAwards call{playerId, {levelled.level, account.XP, account.balloonsPopped, {}}};
    call.awards.signatures.assign(account.signatures.begin(), account.signatures.end());

    // The ID is captured as a copy, because the reference leads into unstored_, whose entry the
    // reply may erase.
    const auto stored = [this, playerId, changes = account.changes] {
        Account& written = Of(playerId);
        written.underWay = false;
        // If the request left at change 5 and a new signature made it 6, the mark stays and a
        // later pass sends the account again.
        if (written.changes == changes) unstored_.erase(playerId);
    };
    const auto failed = [this, playerId](const calls::Error& error) {
        Of(playerId).underWay = false;
        if (error.IsPassing()) return;  // Tried again until the backend is back.
        Log::Warning("The awards of [{}] were refused: {}", playerId, error.report);
        // The awards stay in memory, and the account's next change marks it again and sends them
        // all.
        unstored_.erase(playerId);
    };
    Service<BackendClient>().Send(call, {*this, stored}, {*this, failed});
}

}  // namespace qs
