#pragma once

#include "engine/net/NetworkComponent.h"
#include "foundation/account/TitleSettings.h"
#include "foundation/profile/ProfileData.h"

namespace qs {

class AwardLedger;
class Hoverable;
class Player;
class SkinnedMeshRenderer;

/// Carries a player's profile between its owner, the server and the other clients. Add it after the Player.
///
/// The owner edits the profile and stores it. The server alone pays XP and counts balloons, and tells the
/// owner what it has paid. Other clients get only the public view.
class UserProfile : public NetworkComponent {
public:
    /// Asks for one avatar to be dressed: the profile, its mesh, skipUpdate and ignoreUnlocks.
    static inline StaticEvent<Shared<ProfileData>, SkinnedMeshRenderer*, bool, bool> OnUserProfileUpdated;
    /// For every profile applied on this peer, with its backend player ID.
    static inline StaticEvent<const std::string&, Shared<ProfileData>> OnProfileDataUpdated;
    static inline StaticEvent<Shared<WardrobeUnlocks>> OnWardrobeUnlocksUpdated;
    /// A returning player's profile is loaded, or a new player has finished the tutorial.
    static inline StaticEvent<> OnIntroComplete;

    UserProfile();

    Synced<Shared<ProfileData>> data{*this, Shared<ProfileData>::New()};
    Ref<SkinnedMeshRenderer> meshRenderer;
    Ref<Hoverable> hoverable;
    Ref<Player> player;

    /// The account of the avatar's owner. On the server it is the account that the owner's link proved, which
    /// a link proves once; the ledger, the boards and the logs all know a player by it.
    std::string backendID() const;

    // On the owner

    void LoadProfileData();
    void ProcessProfileData();
    void UpdateProfileToClients();
    void UpdateProfileCustomisation(const Shared<ProfileData>& look);
    void UpdateProfileCustomisation();

    void UpdateProfileChat(const Shared<DirectChat>& chat);
    void AddChat(const Shared<DirectChat>& chat);
    void RemoveChat(const Shared<DirectChat>& chat);
    bool HasExistingChat(const std::string& partnerID, Shared<DirectChat>* found = nullptr) const;

    void UpdateQuestProgression(const Shared<QuestProgression>& progression);
    void UpdateWardrobeUnlocks(const Shared<WardrobeUnlocks>& unlocks);
    void UpdateItemProgression(const Shared<ItemProgression>& progression);
    void UpdatePassportStickerProgression(const Shared<PassportStickerProgression>& progression);
    void ResetProfile();

    /// Reports an award of a kind. Each signature pays once.
    void ClientAddXP(XPEventType type, const std::string& signature, Faction faction);

    /// Reports one of a quest's XP rewards, which pays until the quest's ID is a signature.
    void ClientAddXPValue(int xp, Faction faction, const std::string& questID);

    // On the server

    /// What each account has been paid.
    static AwardLedger& Ledger();
    void ServerAddXP(int xp, Faction faction);
    void ServerAddBalloons(int count);

    /// The profile that its owner sends holds no direct chats, which stay on the owner's device.
    static constexpr std::size_t profileBytes = ProfileData::largestPublicView + (4 << 10);
    static constexpr std::size_t signatureBytes = 1 << 10;

    QS_COMMAND(CmdUpdateProfileToClients, CallLimit(profileBytes, 5, 50), Shared<ProfileData> profile);
    QS_COMMAND(CmdClientAddXPValue, CallLimit(signatureBytes, 10, 100), int xp, Faction faction,
               const std::string& questID);
    QS_COMMAND(CmdClientAddXP, CallLimit(signatureBytes, 10, 100), XPEventType type, const std::string& id,
               Faction faction);
    QS_COMMAND(CmdUpdateQuestProgression, CallLimit(ProfileData::largestPublicView, 5, 50),
               Shared<QuestProgression> progression);
    QS_COMMAND(CmdUpdateWardrobeUnlocks, CallLimit(ProfileData::largestPublicView, 5, 50),
               Shared<WardrobeUnlocks> unlocks);
    QS_COMMAND(CmdUpdateItemProgression, CallLimit(ProfileData::largestPublicView, 5, 50),
               Shared<ItemProgression> progression);
    QS_COMMAND(CmdUpdatePassportStickerProgression, CallLimit(ProfileData::largestPublicView, 5, 50),
               Shared<PassportStickerProgression> progression);
    QS_COMMAND(CmdResetProfile, CallLimit(profileBytes, 1, 10), Shared<ProfileData> profile,
               const std::string& playerID);
    QS_RPC(RpcUpdateProfileToClients, Shared<ProfileData> profile);
    QS_RPC(RpcAddXP, int xp);
    QS_TARGET(TargetResetProfile, Shared<ProfileData> profile);
    QS_TARGET(TargetSignatureRecorded, const std::string& signature);
    QS_TARGET(TargetBalloonsCounted, int total);

private:
    void OnCreate() override;
    void OnStartClient() override;
    void OnStartLocalPlayer() override;
    void OnStopClient() override;

    void TakeAccountsProfile();
    Routine WatchStandingPlace();
    void KeepStandingPlace();
    void KeepChats();

    /// On the server: false until the owner's profile has arrived.
    bool IsOfProvedAccount() const;
    void KeepIdentityIn(ProfileData& sent);
    /// Shows others a name that the owner has changed to, once the backend finds that the player may have it.
    void AskForName(const std::string& name);
    void RefuseName(const std::string& name) const;
    /// Takes the profile as the server's, and passes on what others see of it if that has changed.
    void Share(const Shared<ProfileData>& profile);
    /// Under the signature of today or of before.
    bool HasBeenPaid(XPEventType type, const std::string& id);

    void PassOnSoon();
    /// Game seconds until the profile may be passed on again; none or less when it may be now.
    double WaitToPassOn();
    Routine PassOnAfter(float seconds);
    void PassOn();

    std::optional<PosRot> standingPlace;
    bool hasOwnersProfile = false;  ///< On the server: `data` is the one that its owner sent.
    std::string lastShared;         ///< On the server: the bytes that other clients last got.
    std::string nameAsked;          ///< On the server: a new name, while the backend looks at it.
    RoutineHandle passingOn;
};

}  // namespace qs
