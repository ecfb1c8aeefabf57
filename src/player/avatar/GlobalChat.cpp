/*
 * Passes the composer's actions to the local player, doing nothing while there is none, and passes
 * an avatar's lines to the speech bubble of this object.
 */
#include "player/avatar/GlobalChat.h"

#include "player/avatar/Player.h"
#include "screens/chat/UIChatMessage.h"

namespace qs {

void GlobalChat::SendChatMessage(const std::string& message) {
    if (Player::localPlayer) Player::localPlayer->SendChatMessage(message);
}

void GlobalChat::OpenChat() {
    if (!Player::localPlayer) return;
    Player::localPlayer->OpenCloseChat(true);
    Log::Info("ChatOpened");
}

void GlobalChat::CloseChat() {
    if (!Player::localPlayer) return;
    Player::localPlayer->OpenCloseChat(false);
    Log::Info("ChatClosed");
}

void GlobalChat::StopTyping() {
    if (Player::localPlayer) Player::localPlayer->ShowTyping(false);
}

// This way in needs no local player, but uIChatMessage must be set.
void GlobalChat::ReceiveMessage(const std::string& message, SceneObject* sender) {
    uIChatMessage->SendChatMessage(message, sender);
}

void GlobalChat::OpenCloseChat(bool open, SceneObject* sender) { uIChatMessage->OpenCloseChat(open, sender); }

}  // namespace qs
