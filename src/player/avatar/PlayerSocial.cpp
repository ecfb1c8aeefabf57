// What players do to and with each other: chat, photos, hats, balloons, notes, and calls on the NPCs.
#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/net/Network.h"
#include "engine/render/Camera.h"
#include "foundation/profile/UserProfile.h"
#include "npc/behaviour/NPCControl.h"
#include "npc/registry/NPCManager.h"
#include "player/avatar/GlobalChat.h"
#include "player/avatar/Player.h"
#include "screens/photo/PhotoModeBase.h"
#include "world/balloons/BalloonPlayer.h"
#include "world/items/InventoryManager.h"
#include "world/sticky_notes/StickyNoteData.h"
#include "world/sticky_notes/StickyNoteManager.h"

namespace qs {
namespace {

NPCControl* ControlOf(const SceneObject* npc) { return npc ? npc->Find<NPCControl>() : nullptr; }

/// Metres between the two avatars: the victim's balloon floats a good metre beside its hand, and the
/// popper's reach stands before the other, in the place where the victim's client last showed it.
constexpr float balloonReach = 3;

/// Game seconds for which a popper that has just been put away still counts, for the victim's client may not
/// have heard of it yet.
constexpr double popperGrace = 1;

/// Game seconds between two pops that count of one player's balloons. A popped balloon is gone from the
/// inventory: its owner shakes it out of its tree again, reads the card and puts it out, which takes longer.
constexpr double quickestBalloonAgain = 2;

}  // namespace

// Global chat

void Player::SendChatMessage(const std::string& message) {
    inChat = false;
    globalChat->ReceiveMessage(message, &object());
    CmdSendChatMessage(message);
}

void Player::HandleCmdSendChatMessage(const MaybeText& message) {
    Log::Info("CHAT: ' {} '", message.c_str());
    RpcSendChatMessage(message);
}

void Player::HandleRpcSendChatMessage(const MaybeText& message) {
    globalChat->ReceiveMessage(message, &object());
}

void Player::OpenCloseChat(bool open) {
    if (!open) inChat = false;
    ShowTyping(open);
}

void Player::ShowTyping(bool open) {
    globalChat->OpenCloseChat(open, &object());
    CmdOpenCloseChat(open);
}

void Player::HandleCmdOpenCloseChat(bool open) { RpcOpenCloseChat(open); }

void Player::HandleRpcOpenCloseChat(bool open) { globalChat->OpenCloseChat(open, &object()); }

// Direct chat, which the server relays and neither logs nor keeps

void Player::NewDirectChat(const Shared<DirectChat>& chat) {
    if (RequireClient() && !userProfile->HasExistingChat(chat->backendID)) userProfile->AddChat(chat);
}

void Player::SendDirectChatRequest(Player& receiver) {
    if (RequireClient()) CmdSendDirectChatRequest(&receiver);
}

void Player::HandleCmdSendDirectChatRequest(Player* receiver) {
    if (receiver) receiver->ReceiveDirectChatRequest(*this);
}

void Player::ReceiveDirectChatRequest(Player& sender) {
    if (RequireServer()) TargetReceiveDirectChatRequest(&sender);
}

void Player::HandleTargetReceiveDirectChatRequest(Player* sender) {
    if (sender) OnDirectMessageRequestReceived.Raise(*sender);
}

void Player::SendDirectChat(Player& receiver, const std::string& message) {
    if (RequireClient()) CmdSendDirectChat(&receiver, message);
}

void Player::HandleCmdSendDirectChat(Player* receiver, const MaybeText& message) {
    if (receiver) receiver->ReceiveDirectChat(*this, message);
}

void Player::ReceiveDirectChat(Player& sender, const std::string& message) {
    if (RequireServer()) TargetReceiveDirectChat(&sender, message);
}

void Player::HandleTargetReceiveDirectChat(Player* sender, const MaybeText& message) {
    if (sender) OnDirectMessageReceived.Raise(*sender, message);
}

// Photos and NPCs

void Player::PhotoMode(bool active) {
    camera->SetEnabled(!active);
    inPhotoMode = active;
    CmdPhotoMode(active);
}

void Player::HandleCmdPhotoMode(bool active) {
    inPhotoMode = active;
    RpcPhotoMode(active);
}

void Player::HandleRpcPhotoMode(bool active) {
    if (IsLocalPlayer()) return;
    inPhotoMode = active;
    (active ? OnPhotoModeActive : OnPhotoModeInactive).Raise(*this);
}

void Player::HandleCmdTakePhoto() { RpcTakePhoto(); }

void Player::HandleRpcTakePhoto() { OnPhotoModeTakingPhoto.Raise(*this); }

void Player::HandleCmdNPCStrikeAPose(int uniqueID, Vector3 cameraPosition) {
    // Photo mode asks the NPCs around the avatar, from its camera on the rig.
    SceneObject* npc = NPCManager::Instance->FindNPC(uniqueID);
    NPCControl* control = ControlOf(npc);
    if (!control || !Reaches(npc->Position(), PhotoModeBase::npcReach, npc->name)) return;
    if (Reaches(cameraPosition, PhotoModeBase::cameraReach, "its camera"))
        control->StrikeAPose(cameraPosition);
}

void Player::HandleCmdQueueUpForNPCVisit(const MaybeText& npcID) {
    // A quest calls its NPC wherever the player stands. Any other NPC would stand still until the player
    // left.
    const NPCManager& npcs = *NPCManager::Instance.Get();
    if (!npcs.summonable.contains(npcID)) {
        Log::Warning("[{}] called '{}', whom no quest calls", Nickname(), npcID.c_str());
        return;
    }
    if (NPCControl* npc = ControlOf(npcs.FindNPCByID(npcID))) npc->QueueTravelToPlayer(*this);
}

// The hat throw

void Player::ThrowHat() {
    PlayHatThrow();
    CmdThrowHat();
}

void Player::HandleCmdThrowHat() { RpcThrowhat(); }

void Player::HandleRpcThrowhat() {
    if (!IsLocalPlayer()) PlayHatThrow();
}

void Player::PlayHatThrow() {
    animator->SetInteger("EmoteID", hatThrowEmote);
    animator->SetTrigger("Emote");
}

// Balloons

void Player::BalloonInflated() {
    if (!RequireClient()) return;
    Log::Info("[{}] Balloon Inflated", Nickname());
    animator->SetBool("Ballooning", true);
    balloonPlayer->InflateBalloon();
}

void Player::BalloonDeflated() {
    if (!RequireClient()) return;
    Log::Info("[{}] Balloon Deflated", Nickname());
    animator->SetBool("Ballooning", false);
    balloonPlayer->DeflateBalloon();
}

void Player::BalloonPopped(Player& popper) {
    if (!RequireClient()) return;
    InventoryManager& inventory = *InventoryManager::Instance();
    if (!inventory.ItemEquipped(*balloonItem)) return;
    // First, while the server still counts the balloon as out: switching everything off puts it away.
    CmdBalloonPopped(&popper);
    // Every action goes off, so the skateboard cannot stay equipped either.
    inventory.UnequipItems();
    SwitchEverythingOff();
    animator->SetBool("Ballooning", false);
    inventory.RemoveItem(*balloonItem);
}

/// A pop counts for a balloon that the server saw its owner put out, once, popped by another account's
/// popper beside it, and no sooner after the last that counted than the balloon can be had again.
void Player::HandleCmdBalloonPopped(Player* popper) {
    if (!popper || popper == this) return;
    const bool armed = popper->popperOn || Time::Now() - popper->popperOffAt < popperGrace;
    if (!balloonOut || !armed) {
        Log::Info("[{}] reported a pop with no balloon out, or by no popper", Nickname());
        return;
    }
    if (popper->backendID.Get() == backendID.Get()) {
        Log::Info("[{}] reported a pop by its own account", Nickname());
        return;
    }
    if (Time::Now() - balloonCountedAt < quickestBalloonAgain) {
        Log::Info("[{}] reported a pop sooner than a balloon can be had again", Nickname());
        return;
    }
    if (!popper->Reaches(object().Position(), balloonReach, "the balloon")) return;
    balloonOut = false;
    balloonCountedAt = Time::Now();
    popper->PointForBalloonPopped();
}

void Player::PointForBalloonPopped() {
    if (!RequireServer()) return;
    userProfile->ServerAddBalloons(1);
    TargetNotifyPlayerPoppedBalloon();
}

void Player::HandleTargetNotifyPlayerPoppedBalloon() { OnPopOtherPlayersBalloon.Raise(); }

void Player::ActivatePopper(bool active) {
    balloonPlayer->ActivatePopper(active);
    CmdActivatePopper(active);
}

void Player::HandleCmdActivatePopper(bool active) {
    if (std::exchange(popperOn, active) && !active) popperOffAt = Time::Now();
    RpcActivatePopper(active);
}

void Player::HandleRpcActivatePopper(bool active) { balloonPlayer->ActivatePopper(active); }

// Sticky notes

void Player::SetStickyNote(Pose pose, const StickyNoteQuotes& quotes) {
    if (!RequireClient()) return;
    Log::Info("Request sticky note placement posRot: {} {} choices: {}, {}", pose.position.ToText(),
              pose.rotation.EulerAngles().ToText(), quotes.quoteChoice01, quotes.quoteChoice02);
    CmdSetStickyNote(pose, quotes);
}

void Player::HandleCmdSetStickyNote(Pose pose, const StickyNoteQuotes& quotes) {
    Log::Info("Request note to be spawned");
    // The note stands at the writer's feet.
    if (!pose.IsFinite() || !pose.rotation.Normalized().IsFinite() ||
        !Reaches(pose.position, 0.1F, "its note"))
        return;
    StickyNoteManager::Instance->RequestStickyNotePlacement({pose.position, pose.rotation.Normalized()},
                                                            quotes, Nickname(), backendID.Get());
}

void Player::GetStickyNoteInformation(StickyNote& note) {
    Log::Info("Player requesting sticky note info");
    CmdGetStickyNoteInformation(&note);
}

void Player::HandleCmdGetStickyNoteInformation(StickyNote* note) {
    Log::Info("Server processing sticky note info");
    TargetGetStickyNoteInformation(StickyNoteManager::Instance->GetStickyNoteData(note));
}

void Player::HandleTargetGetStickyNoteInformation(const Shared<StickyNoteData>& data) {
    Log::Info("sticky note info recieved");
    if (!data) Log::Error("Sticky note recieved data is null!!");
    OnStickyNoteDataRecieved.Raise(data);
}

}  // namespace qs
