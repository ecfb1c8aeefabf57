#include "engine/core/Strings.h"
#include "engine/net/Connection.h"
#include "foundation/account/AccountManager.h"
#include "foundation/profile/AwardLedger.h"
#include "foundation/profile/UserProfile.h"
#include "foundation/util/NameRules.h"
#include "npc/behaviour/NPCDialogueChain.h"
#include "npc/registry/NPCManager.h"

namespace qs {
namespace {

/// A client may leave out any record and put anything in a number; what it sends goes on to everyone.
bool IsWhole(const Shared<ProfileData>& profile) {
    return profile && profile->wardrobeUnlocks && profile->XPHistory && profile->questProgression &&
           profile->itemProgression && profile->passportStickerProgression && profile->loginStreakData &&
           profile->transformPosRot.position.IsFinite() && std::isfinite(profile->transformPosRot.yRot) &&
           Vector3{profile->bodyShapeFull, profile->bodyShapeCurved, profile->bodyShapeSlim}.IsFinite();
}

/// Several times what a player who has done everything has. Each joiner is sent every player's.
template <class T>
bool IsSmallEnoughToShare(const Shared<T>& record) {
    constexpr std::size_t largest = 32 << 10;
    return record && ToWire(record).size() <= largest;
}

/// As the backend takes it; none at all is a newcomer's, before the onboarding.
bool IsAcceptableName(const std::string& name) { return name.empty() || NameRules::IsFit(name); }

/// A visitor may not pass for one of the lecturers: the NPCs that a member of staff stands for. Other NPCs
/// have first names that visitors have too.
bool IsALecturersName(const std::string& name) {
    const auto& npcs = V2NPC::NPCManager::Instance;
    if (!npcs || name.empty()) return false;
    return std::ranges::any_of(npcs->activeNPCs, [&](const Ref<NPCDialogueChain>& npc) {
        const auto& record = npc ? npc->Record() : V2DDB::NPCDialogueChain{};
        return !std::string(record.emailAddress).empty() &&
               NameRules::AreSame(std::string(record.npcName), name);
    });
}

bool MayHave(const ProvedAccount& account, Faction faction) {
    return NameRules::MayHave(faction, account.staff);
}

}  // namespace

AwardLedger& UserProfile::Ledger() { return AccountManager::Instance()->object().Get<AwardLedger>(); }

bool UserProfile::IsOfProvedAccount() const { return OwnerConnection() && hasOwnersProfile; }

void UserProfile::HandleCmdUpdateProfileToClients(Shared<ProfileData> profile) {
    if (!IsWhole(profile) || !IsSmallEnoughToShare(PublicView(profile))) {
        return Log::Warning("A broken profile for [{}] was refused", backendID());
    }
    Log::Info("[{}] UpdateProfile for [{}][{}]", data->nickname, profile->nickname, backendID());
    KeepIdentityIn(*profile);
    Ledger().CopyAwardsInto(backendID(), *profile);
    hasOwnersProfile = true;

    // Each direct message brings a whole profile, in which nothing has changed that others may see.
    const Shared<ProfileData> view = PublicView(profile);
    view->transformPosRot = {};
    const std::string shared = ToWire(view);
    if (std::exchange(lastShared, shared) == shared) {
        *data.Get() = *profile;
        return;
    }
    data = profile;
    RpcUpdateProfileToClients(PublicView(profile));
}

/// Others see the name and the faculty, so a refused one leaves the last that was accepted. A session starts
/// from those that the backend had stored.
void UserProfile::KeepIdentityIn(ProfileData& sent) const {
    const ProvedAccount& account = OwnerConnection()->Account();
    MaybeText lastName = data->nickname;
    Faction lastFaction = data->faction;
    if (!IsOfProvedAccount()) {
        const Shared<ProfileData> stored = Ledger().Stored(backendID());
        lastName = stored && IsAcceptableName(stored->nickname) ? stored->nickname : MaybeText{};
        lastFaction = stored && MayHave(account, stored->faction) ? stored->faction : Faction::guest;
    }
    // Staff may go by a lecturer's name: it may well be their own.
    if (!IsAcceptableName(sent.nickname) || (!account.staff && IsALecturersName(sent.nickname))) {
        constexpr int longestShown = 40;
        Log::Warning("[{}] was refused the name [{}]", backendID(), TextPrefix(sent.nickname, longestShown));
        sent.nickname = lastName;
    }
    if (!MayHave(account, sent.faction)) {
        Log::Warning("[{}] was refused the faction {}", backendID(), int(sent.faction));
        sent.faction = lastFaction;
    }
}

void UserProfile::HandleCmdUpdateQuestProgression(Shared<QuestProgression> progression) {
    if (IsSmallEnoughToShare(progression)) data->questProgression = progression;
}

void UserProfile::HandleCmdUpdateWardrobeUnlocks(Shared<WardrobeUnlocks> unlocks) {
    if (IsSmallEnoughToShare(unlocks)) data->wardrobeUnlocks = unlocks;
}

void UserProfile::HandleCmdUpdateItemProgression(Shared<ItemProgression> progression) {
    if (IsSmallEnoughToShare(progression)) data->itemProgression = progression;
}

void UserProfile::HandleCmdUpdatePassportStickerProgression(Shared<PassportStickerProgression> progression) {
    if (IsSmallEnoughToShare(progression)) data->passportStickerProgression = progression;
}

/// A reset empties the profile but for its awards: what has been paid stays paid, and on the boards.
void UserProfile::HandleCmdResetProfile(Shared<ProfileData> profile, const std::string& playerID) {
    if (playerID != backendID() || !IsOfProvedAccount() || !IsWhole(profile) ||
        !IsSmallEnoughToShare(profile))
        return;
    KeepIdentityIn(*profile);
    Ledger().CopyAwardsInto(backendID(), *profile);
    data = profile;
    AccountManager::Instance()->SaveLastPosition(playerID, profile,
                                                 {*this, [this, profile] { TargetResetProfile(profile); }});
}

}  // namespace qs
