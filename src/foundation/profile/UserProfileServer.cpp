#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/net/Connection.h"
#include "foundation/account/AccountManager.h"
#include "foundation/account/BackendClient.h"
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

/// What others would see of the profile, all its records together.
bool IsSmallEnoughToShare(const Shared<ProfileData>& profile) {
    if (ToWire(PublicView(profile)).size() <= ProfileData::largestPublicView) return true;
    Log::Warning("A profile whose public view is larger than {} bytes was refused",
                 ProfileData::largestPublicView);
    return false;
}

/// The profile as it would be with one record replaced, if that is still small enough to share.
template <class T>
bool Replaces(const Shared<ProfileData>& data, Shared<T> ProfileData::* field, Shared<T> record) {
    if (!record) return false;
    auto changed = Shared<ProfileData>::New(*data);
    (*changed).*field = std::move(record);
    if (!IsSmallEnoughToShare(changed)) return false;
    (*data).*field = (*changed).*field;
    return true;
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

namespace {

/// How much of each account's burst of profile changes is in use, as at a game time. It is the account's, not
/// the session's, so that joining again brings no fresh burst.
struct PassOnLoad {
    double load = 0;
    double countedAt = 0;
};
PeerLocal<std::map<std::string, PassOnLoad>> passOnLoads;

}  // namespace

AwardLedger& UserProfile::Ledger() { return AccountManager::Instance()->object().Get<AwardLedger>(); }

bool UserProfile::IsOfProvedAccount() const { return OwnerConnection() && hasOwnersProfile; }

void UserProfile::HandleCmdUpdateProfileToClients(Shared<ProfileData> profile) {
    if (!IsWhole(profile)) return Log::Warning("A broken profile for [{}] was refused", backendID());
    if (!IsSmallEnoughToShare(profile)) return;
    Log::Info("[{}] UpdateProfile for [{}][{}]", data->nickname, profile->nickname, backendID());
    KeepIdentityIn(*profile);
    Ledger().CopyAwardsInto(backendID(), *profile);
    hasOwnersProfile = true;
    Share(profile);
}

void UserProfile::Share(const Shared<ProfileData>& profile) {
    // Each direct message brings a whole profile, in which nothing has changed that others may see.
    const Shared<ProfileData> view = PublicView(profile);
    view->transformPosRot = {};
    const std::string shared = ToWire(view);
    // In place: joiners read it from here, and the others hear of a change only from the call below.
    *data.Get() = *profile;
    if (std::exchange(lastShared, shared) != shared) PassOnSoon();
}

/// Each change goes to every client, so a player who changes its profile over and over is passed on once in a
/// while, with the newest. The few changes of a visit, a join, a new look, a reset, go at once.
void UserProfile::PassOnSoon() {
    if (passingOn.IsRunning()) return;
    const double wait = WaitToPassOn();
    if (wait > 0) {
        passingOn = Run(PassOnAfter(float(wait)));
    } else {
        PassOn();
    }
}

double UserProfile::WaitToPassOn() {
    constexpr double interval = 10;  // Game seconds for each change, once the burst is spent.
    constexpr double burst = 5;
    const double now = Time::Now();
    PassOnLoad& spent = passOnLoads.Get()[backendID()];
    spent.load = std::max(0.0, spent.load - (now - std::exchange(spent.countedAt, now)) / interval);
    return (spent.load + 1 - burst) * interval;
}

Routine UserProfile::PassOnAfter(float seconds) {
    co_await Seconds(seconds);
    WaitToPassOn();
    PassOn();
}

void UserProfile::PassOn() {
    passOnLoads.Get()[backendID()].load += 1;
    RpcUpdateProfileToClients(PublicView(data.Get()));
}

/// Others see the name and the faculty, so a refused one leaves the last that was accepted. A session starts
/// from those that the backend had stored.
void UserProfile::KeepIdentityIn(ProfileData& sent) {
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
        RefuseName(sent.nickname);
        sent.nickname = lastName;
    } else if (sent.nickname == lastName || std::string(sent.nickname).empty()) {
        nameAsked.clear();
    } else {
        // Only the backend knows every account's display name. Others see the new one once it has said yes.
        AskForName(sent.nickname);
        sent.nickname = lastName;
    }
    if (!MayHave(account, sent.faction)) {
        Log::Warning("[{}] was refused the faction {}", backendID(), int(sent.faction));
        sent.faction = lastFaction;
    }
}

void UserProfile::AskForName(const std::string& name) {
    if (std::exchange(nameAsked, name) == name) return;
    const auto allowed = [this, name](const calls::Done&) {
        if (nameAsked != name) return;  // The owner has gone on to another since.
        nameAsked.clear();
        auto named = Shared<ProfileData>::New(*data.Get());
        named->nickname = name;
        Share(named);
    };
    const auto refused = [this, name](const calls::Error& error) {
        if (nameAsked != name) return;
        nameAsked.clear();
        if (error.IsPassing())
            return Log::Warning("A new name of [{}] is not shown: the backend could not look at it: {}",
                                backendID(), error.report);
        RefuseName(name);
    };
    Service<BackendClient>().Send(calls::CheckNickname{backendID(), name}, {*this, allowed},
                                  {*this, refused});
}

void UserProfile::RefuseName(const std::string& name) const {
    constexpr int longestShown = 40;
    Log::Warning("[{}] was refused the name [{}]", backendID(), TextPrefix(name, longestShown));
}

// The records travel with the profile to every joiner, so they are held to its bound together.

void UserProfile::HandleCmdUpdateQuestProgression(Shared<QuestProgression> progression) {
    Replaces(data.Get(), &ProfileData::questProgression, std::move(progression));
}

void UserProfile::HandleCmdUpdateWardrobeUnlocks(Shared<WardrobeUnlocks> unlocks) {
    Replaces(data.Get(), &ProfileData::wardrobeUnlocks, std::move(unlocks));
}

void UserProfile::HandleCmdUpdateItemProgression(Shared<ItemProgression> progression) {
    Replaces(data.Get(), &ProfileData::itemProgression, std::move(progression));
}

void UserProfile::HandleCmdUpdatePassportStickerProgression(Shared<PassportStickerProgression> progression) {
    Replaces(data.Get(), &ProfileData::passportStickerProgression, std::move(progression));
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
