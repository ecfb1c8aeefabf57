#include "engine/net/Connection.h"
#include "foundation/account/AccountManager.h"
#include "foundation/profile/UserProfile.h"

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

}  // namespace

bool UserProfile::IsOfProvedAccount() const {
    return OwnerConnection() && OwnerConnection()->Account().id == profileAccount;
}

void UserProfile::HandleCmdUpdateProfileToClients(Shared<ProfileData> profile) {
    if (!IsWhole(profile) || !IsSmallEnoughToShare(PublicView(profile))) {
        return Log::Warning("A broken profile for [{}] was refused", backendID());
    }
    Log::Info("[{}] UpdateProfile for [{}][{}]", data->nickname, profile->nickname, backendID());
    if (IsOfProvedAccount()) KeepAwardsIn(*profile);
    profileAccount = OwnerConnection()->Account().id;

    // Each direct message brings a whole profile, in which nothing has changed that others may see.
    const Shared<ProfileData> view = PublicView(profile);
    view->transformPosRot = {};
    const std::string shared = profileAccount + ToWire(view);
    if (std::exchange(lastShared, shared) == shared) {
        *data.Get() = *profile;
        return;
    }
    data = profile;
    RpcUpdateProfileToClients(PublicView(profile));
}

/// The owner may have sent its profile before it heard of the latest awards.
void UserProfile::KeepAwardsIn(ProfileData& sent) const {
    if (sent.XP < data->XP) sent.SetXP(data->XP);
    sent.balloonsPopped = std::max(sent.balloonsPopped, data->balloonsPopped);
    std::set<std::string> known(sent.XPHistory->signatures.begin(), sent.XPHistory->signatures.end());
    for (const MaybeText& signature : data->XPHistory->signatures) {
        if (known.insert(signature).second) sent.XPHistory->signatures.push_back(signature);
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

void UserProfile::HandleCmdResetProfile(Shared<ProfileData> profile, const std::string& playerID) {
    if (playerID != backendID() || !IsOfProvedAccount() || !IsWhole(profile) ||
        !IsSmallEnoughToShare(profile))
        return;
    data = profile;
    AccountManager::Instance()->SaveLastPosition(playerID, profile,
                                                 {*this, [this, profile] { TargetResetProfile(profile); }});
}

}  // namespace qs
