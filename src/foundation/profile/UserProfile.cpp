/*
 * Runs the owner's side of a profile, and the receiving side on other clients. The owner takes the
 * profile from the account manager, edits it in `data`, has ProfileStore save it and sends
 * commands to the server; other clients replace theirs when the RPC arrives. ProcessProfileData is
 * where both sides meet: it dresses the avatar and tells listeners. Most edits start with
 * RequireClient and do nothing when that fails.
 */
#include "foundation/profile/UserProfile.h"

#include "engine/core/Application.h"
#include "engine/core/Tween.h"
#include "foundation/account/AccountManager.h"
#include "foundation/account/ProfileStore.h"
#include "player/avatar/Player.h"
#include "player/camera/Hoverable.h"
#include "screens/journal/UIJournal.h"
#include "screens/menus/UIIntroTutorial.h"

namespace qs {
namespace {

// The predicate holds a reference to the ID, so use it only within the expression that makes it.
// Null chats match nobody.
auto WithPartner(const std::string& partnerID) {
    return [&partnerID](const Shared<DirectChat>& chat) { return chat && chat->backendID == partnerID; };
}

}  // namespace

UserProfile::UserProfile() {
    data.publicView = PublicView;
    data.ownerKeepsOwn = true;
}

void UserProfile::OnCreate() { player = object().Find<Player>(); }

// Needs the Player that OnCreate looked up.
std::string UserProfile::backendID() const { return player->backendID.Get(); }

void UserProfile::OnStartClient() {
    // Before the player's hand-over, whose listeners already save into it.
    if (IsLocalPlayer()) return TakeAccountsProfile();
    Log::Info("[{}][{}] {}", data->nickname, backendID(), data->GetWardrobeLoadoutHash());
    ProcessProfileData();
}

// Listens before the first load, so that an account change or a profile arriving later is taken up
// too. A change of account only swaps the profile, while a received one goes through the whole
// load.
void UserProfile::OnStartLocalPlayer() {
    Listen(AccountManager::OnAccountChanged, &UserProfile::TakeAccountsProfile);
    Listen(AccountManager::OnPlayerProfileReceived, &UserProfile::LoadProfileData);
    Listen(Application::OnQuitting, &UserProfile::KeepStandingPlace);
    Run(WatchStandingPlace());
    LoadProfileData();
}

void UserProfile::OnStopClient() {
    if (!IsLocalPlayer()) return;
    KeepStandingPlace();
    // The next connection neither repeats a finished onboarding nor skips the one that a reset calls for.
    AccountManager::newlyCreated = !data->HasNickname();
}

void UserProfile::TakeAccountsProfile() {
    // Has to come before the swap, so that the last standing place goes into the outgoing profile.
    KeepStandingPlace();
    data = AccountManager::profileData.Get();
    KeepNewest(data->directChats);
}

void UserProfile::LoadProfileData() {
    // Comes first, since the journal, the server and the listeners are all given `data`.
    TakeAccountsProfile();
    UIJournal::Instance()->UpdateToMatchUserProfile(data.Get());
    UpdateProfileToClients();
    ProcessProfileData();
    if (AccountManager::newlyCreated) {
        UIIntroTutorial::Instance()->ShowIntroTutorial();
    } else {
        // A returning player has no tutorial to wait for, so the event is raised at once.
        OnIntroComplete.Raise();
    }
}

void UserProfile::ProcessProfileData() {
    // The last argument is ignoreUnlocks: true for other players' avatars, false for the owner's.
    // Without a mesh only the dressing is skipped.
    if (meshRenderer) OnUserProfileUpdated.Raise(data, meshRenderer, false, !IsLocalPlayer());
    OnProfileDataUpdated.Raise(backendID(), data);
    // Other players' profiles pass through here as well, and must not be saved as this player's.
    if (IsLocalPlayer()) Service<ProfileStore>().SaveSoon();
    if (hoverable) hoverable->SetDetails(data->nickname, "");
}

Routine UserProfile::WatchStandingPlace() {
    // The place goes into the profile only now and then, or every step of a walk would be a write.
    constexpr int looksBetweenSaves = 100;
    for (int look = 1;; ++look) {
        co_await Seconds(0.1F);
        // Looks in mid-air are skipped, so the stored place is one where the avatar stood on
        // ground.
        if (player->isGrounded && !player->falling)
            standingPlace = PosRot{object().Position(), YawOf(object().Forward())};
        // With a look every 0.1 seconds, 100 looks make a save about every 10 seconds.
        if (look % looksBetweenSaves == 0) KeepStandingPlace();
    }
}

void UserProfile::KeepStandingPlace() {
    // Empty until the first look on the ground; till then the place already in the profile stays.
    if (standingPlace) data->transformPosRot = *standingPlace;
    Service<ProfileStore>().SaveSoon();
}

void UserProfile::UpdateProfileToClients() {
    if (!RequireClient()) return;
    // The server keeps no direct chats and shows none to others, and they may be long.
    const auto sent = Shared<ProfileData>::New(*data.Get());
    // Cleared in the copy alone, so the owner's chats remain.
    sent->directChats.clear();
    CmdUpdateProfileToClients(sent);
}

void UserProfile::HandleRpcUpdateProfileToClients(Shared<ProfileData> profile) {
    // The owner holds the full profile, chats included, and would lose them to the one sent round.
    if (IsLocalPlayer() || !profile) return;
    data = profile;
    ProcessProfileData();
}

void UserProfile::UpdateProfileCustomisation(const Shared<ProfileData>& look) {
    if (!RequireClient()) return;
    data->CopyLookFrom(*look);
    ProcessProfileData();
    UpdateProfileToClients();
}

// For changes already made in `data` itself: the copy onto itself alters nothing, but the avatar,
// the store and the server follow.
void UserProfile::UpdateProfileCustomisation() {
    if (!RequireClient()) return;
    UpdateProfileCustomisation(data);
    UIJournal::Instance()->UpdateToMatchUserProfile(data.Get());
}

// Direct chats stay on this device and at the backend; the server neither keeps nor shows them, so a
// change to them is stored and not sent.

void UserProfile::UpdateProfileChat(const Shared<DirectChat>& chat) {
    if (!RequireClient()) return;
    // Keeps the chat's place in the list. With no chat for this partner nothing is replaced;
    // AddChat is for new ones.
    std::ranges::replace_if(data->directChats, WithPartner(chat->backendID), chat);
    KeepChats();
}

void UserProfile::AddChat(const Shared<DirectChat>& chat) {
    if (!RequireClient()) return;
    data->directChats.push_back(chat);
    KeepChats();
}

void UserProfile::RemoveChat(const Shared<DirectChat>& chat) {
    if (!RequireClient()) return;
    const auto found = std::ranges::find_if(data->directChats, WithPartner(chat->backendID));
    if (found != data->directChats.end()) data->directChats.erase(found);
    KeepChats();
}

void UserProfile::KeepChats() {
    // Newest means last added: AddChat appends and an update does not move a chat, so a 21st
    // conversation pushes out the first in the list, even if that one was just written to.
    KeepNewest(data->directChats);
    Service<ProfileStore>().SaveSoon();
}

bool UserProfile::HasExistingChat(const std::string& partnerID, Shared<DirectChat>* found) const {
    const auto chat = std::ranges::find_if(data->directChats, WithPartner(partnerID));
    const bool exists = chat != data->directChats.end();
    // Set in either case, so a caller's old pointer does not survive a failed search.
    if (found) *found = exists ? *chat : nullptr;
    return exists;
}

void UserProfile::UpdateQuestProgression(const Shared<QuestProgression>& progression) {
    if (!RequireClient()) return;
    data->questProgression = progression;
    // Sends this part alone, not the whole profile.
    CmdUpdateQuestProgression(progression);
}

void UserProfile::UpdateWardrobeUnlocks(const Shared<WardrobeUnlocks>& unlocks) {
    if (!RequireClient()) return;
    data->wardrobeUnlocks = unlocks;
    OnWardrobeUnlocksUpdated.Raise(unlocks);
    CmdUpdateWardrobeUnlocks(unlocks);
}

void UserProfile::UpdateItemProgression(const Shared<ItemProgression>& progression) {
    if (!RequireClient()) return;
    data->itemProgression = progression;
    CmdUpdateItemProgression(progression);
}

void UserProfile::UpdatePassportStickerProgression(const Shared<PassportStickerProgression>& progression) {
    if (!RequireClient()) return;
    data->passportStickerProgression = progression;
    CmdUpdatePassportStickerProgression(progression);
    Log::Info("<color=green> Updated sticker progression </color>");
}

void UserProfile::ResetProfile() {
    if (!RequireClient()) return;
    // Everything that holds the old profile lets go of it now, or a later write would bring it back.
    const auto empty = Shared<ProfileData>::New();
    // Needs the old profile as well as the new, so it must run before `data` is overwritten.
    Service<ProfileStore>().Replace(data, empty);
    AccountManager::profileData = empty;
    data = empty;
    CmdResetProfile(data, AccountManager::backendID);
}

// Leaves the profile parameter unused, since ResetProfile has already put the empty one in place.
void UserProfile::HandleTargetResetProfile(Shared<ProfileData>) {
    Run(After(1, [this] { player->ResetProfile(); }));
}

}  // namespace qs
