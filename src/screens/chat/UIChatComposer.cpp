#include "screens/chat/UIChatComposer.h"

#include "engine/core/Log.h"
#include "engine/ui/InputField.h"
#include "player/actions/UICharacterActions.h"
#include "player/actions/UIEmote.h"
#include "player/avatar/GlobalChat.h"
#include "player/avatar/Player.h"

namespace qs {

void UIChatComposer::OnEnable() {
    Listen(UICharacterActions::OnEmoteActivated, &UIChatComposer::ToggleChat);
    Listen(UICharacterActions::OnCustomisationActivated, &UIChatComposer::CloseChat);
    Listen(UICharacterActions::OnMapActivated, &UIChatComposer::CloseChat);
    Listen(UICharacterActions::OnEventsActivated, &UIChatComposer::CloseChat);
    Listen(UICharacterActions::OnCameraActivated, &UIChatComposer::CloseChat);

    // Once and for all, as a closed field takes no keys: joining at each opening would send a line twice.
    Listen(chatInput->onSubmit, [this](const std::string& text) { SendChatMessage(text); });
}

void UIChatComposer::ToggleChat() {
    active = !active;
    Log::Info("Toggle Chat: {0}", active ? "True" : "False");
    if (active) return OpenChat(true);
    CloseChat();
}

void UIChatComposer::OpenChat(bool skipSelect) {
    Log::Info("OpenChat");
    uiEmote->OpenEmotes();
    chatInput->interactable = true;
    if (!skipSelect) chatInput->Select();
    ClearMessage();
    active = true;
}

void UIChatComposer::CloseChat() {
    Log::Info("CloseChat");
    uiEmote->CloseEmotes();
    chatInput->Deselect();
    chatInput->interactable = false;
    ClearMessage();
    active = false;

    const bool wasTyping = std::exchange(chatActive, false);
    if (!Player::localPlayer) return;
    if (wasTyping) Player::localPlayer->InChat(false, true);
    GlobalChat::Instance()->CloseChat();
}

void UIChatComposer::SetMessage(const std::string& text) {
    message = text;
    // Cleared, nothing is being typed any more; the next letter announces typing again.
    if (text.empty()) {
        if (std::exchange(chatActive, false)) GlobalChat::Instance()->StopTyping();
        return;
    }
    if (std::exchange(chatActive, true)) return;
    GlobalChat::Instance()->OpenChat();
}

void UIChatComposer::SendChatMessage(const std::string& text) {
    Log::Info("UIChatComposer OnSubmit InputField");
    message = text;
    SendChatMessage();
}

void UIChatComposer::SendChatMessage() {
    if (message.empty()) return;
    GlobalChat::Instance()->SendChatMessage(message);
    ClearMessage();
    chatActive = false;

    // Sending gives the keys back to the avatar, so they must not go on reaching the field as well.
    chatInput->Deselect();
}

void UIChatComposer::ClearMessage() {
    chatInput->SetValueSilently("");
    message.clear();
}

}  // namespace qs
