/*
 * Runs one conversation's page between the panel, the tab, the message bubbles and the stored
 * chat. The panel and conversation come in through SetUIDirectChat and the tab through
 * SetChatButton, and the other methods rely on them. Lines typed, received or replayed from the
 * profile go through CreateMessage, whose arguments decide whether the line is also stored and
 * sent. A partner's presence changes the title, the input and the navigation, which is a routine
 * that ends on a meeting or through StopNavigating. Pages are pooled, so Dispose undoes what a
 * conversation left behind.
 */
#include "screens/chat/UIDirectChatPage.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "screens/LocalProfile.h"
#include "screens/chat/UIDirectChatButton.h"
#include "screens/chat/UIDirectChatMessage.h"

namespace qs {
namespace {

constexpr float meetingDistance = 2;  ///< Metres.

}  // namespace

void UIDirectChatPage::OnCreate() { canvas = object().Find<Canvas>(); }

void UIDirectChatPage::SetChatButton(UIDirectChatButton& tab) { uIDirectChatButton = tab; }

void UIDirectChatPage::SetUIDirectChat(UIDirectChat& panel, const UIDirectChat::Conversation& conversation,
                                       bool sendingRequest) {
    uIDirectChat = panel;
    directChatOnline = conversation;
    const DirectChat& chat = *conversation->chat;
    // Until the chat is accepted its messages stay hidden, though their bubbles are already made
    // below.
    messagesCanvas->SetEnabled(chat.accepted);
    // A chat that is neither accepted nor being requested by this player is an invitation from the
    // partner.
    if (!chat.accepted && !sendingRequest) DisplayReceiveRequest();
    // Stored lines are only shown. Adding them again would double the history, and would grow the
    // very vector that this loop walks.
    for (const DirectChatMessage& line : chat.directChatMessages)
        CreateMessage(line.sender, line.message, true);
}

void UIDirectChatPage::Dispose() {
    // The bubbles go back one by one before the list is cleared, as the list is how the page finds
    // them again.
    for (const auto& bubble : chatMessages) poolUIDirectChatMessage->ReturnToObjectPool(*bubble);
    chatMessages.clear();
    uIDirectChatButton->Dispose();

    // Nothing of this conversation may show in the next one that gets the page.
    StopNavigating();
    composingMessage.clear();
    nameText->text.clear();
    sendRequestUI->SetActive(false);
    receiveRequestUI->SetActive(false);
}

void UIDirectChatPage::SetChatName(const std::string& name, Faction faction) {
    // The conversation supplies the presence and the tab takes the letter, so nothing is shown
    // until both are set. An empty name has no first character to read.
    if (!directChatOnline || !uIDirectChatButton || name.empty()) return;
    nameText->text = name + " " + (directChatOnline->isOnline() ? "[ONLINE]" : "[OFFLINE]");
    std::size_t start = 0;
    uIDirectChatButton->SetLetter(NextCharacter(name, start), faction);
}

void UIDirectChatPage::ShowPresence(bool online) {
    SetChatName(directChatOnline->chat->name, directChatOnline->chat->faction);
    // The input belongs to the panel, which its pages share, so a page in the background must not
    // change it.
    if (uIDirectChat->activePage == this) uIDirectChat->CheckInput(directChatOnline);
    navigateButton->SetActive(online);
    if (!online) StopNavigating();
}

// The page does not show itself: the request goes to the panel, which keeps track of the active
// page.
void UIDirectChatPage::Activate() {
    Log::Info("Page activated {}", object().name);
    uIDirectChat->ChangePage(directChatOnline);
}

void UIDirectChatPage::Show() {
    uIDirectChatButton->SetSelected(true);
    canvas->SetEnabled(true);
}

void UIDirectChatPage::Deactivate() {
    Log::Info("Page deactivated {}", object().name);
    canvas->SetEnabled(false);
    uIDirectChatButton->SetSelected(false);
    uIDirectChatButton->SetOpen(false);
}

// The request

void UIDirectChatPage::Accept() {
    directChatOnline->chat->accepted = true;
    Player::localUserProfile->UpdateProfileChat(directChatOnline->chat);
    messagesCanvas->SetEnabled(true);
    uIDirectChatButton->DisableNotification();
    uIDirectChat->CheckInput(directChatOnline);
}

void UIDirectChatPage::SendRequestToChat() {
    sendRequestUI->SetActive(false);
    // The player's own side counts as accepted at once, so the messages open without waiting for
    // the partner's answer.
    Accept();
    for (const auto& partner : directChatOnline->players)
        Player::localPlayer->SendDirectChatRequest(*partner);
}

void UIDirectChatPage::AcceptChatInvitation(bool accepted) {
    receiveRequestUI->SetActive(false);
    if (accepted) return Accept();
    DestroyChat();
}

void UIDirectChatPage::CreateMessage(bool sender, const std::optional<std::string>& receivingMessage,
                                     bool skipAdd) {
    // A copy, because composingMessage is cleared at the end while the text is still in use before
    // that.
    const std::string text = receivingMessage.value_or(composingMessage);
    UIDirectChatMessage& bubble = poolUIDirectChatMessage->GetFromObjectPool();
    bubble.object().SetParent(chatParentTransform, Keep::Local);
    bubble.SetMessage(text);
    bubble.SetSender(sender);
    chatMessages.emplace_back(bubble);
    // The new bubble is added first and the oldest then goes back to the pool, so the list never
    // stays above keptLines.
    if (chatMessages.size() > DirectChat::keptLines) {
        poolUIDirectChatMessage->ReturnToObjectPool(*chatMessages.front());
        chatMessages.erase(chatMessages.begin());
    }
    scrollRect->SetNormalisedPosition(0);
    if (skipAdd) return;

    directChatOnline->chat->directChatMessages.push_back({text, sender});
    Player::localUserProfile->UpdateProfileChat(directChatOnline->chat);
    // A received line stops here once it is stored, as sending it would echo it back to the
    // partner.
    if (receivingMessage || !directChatOnline->isOnline()) return;
    for (const auto& partner : directChatOnline->players) Player::localPlayer->SendDirectChat(*partner, text);
    composingMessage.clear();
}

// Finding the partner

void UIDirectChatPage::NavigateToUser() {
    // A second click while the ring is already pointing would add the same targets again.
    if (!directChatOnline->isOnline() || navigating.IsRunning()) return;
    MinimiseChat();
    for (const auto& partner : directChatOnline->players) {
        ringTargets.emplace_back(partner->object());
        Player::localPlayer->EnableQuestLocation(&partner->object(), false);
    }
    navigating = Run(Navigate());
}

Routine UIDirectChatPage::Navigate() {
    // A target that is gone, or a local player that is gone, counts as reached, so the wait ends
    // instead of measuring a distance to nothing.
    const auto isReached = [](const Ref<SceneObject>& target) {
        return !target || !Player::localPlayer ||
               Distance(target->Position(), Player::localPlayer->object().Position()) <= meetingDistance;
    };
    while (std::ranges::none_of(ringTargets, isReached)) co_await NextFrame();
    StopNavigating();
}

void UIDirectChatPage::StopNavigating() {
    navigating.Stop();
    // The list is emptied as it is taken, so a further call, such as from Dispose after a meeting,
    // finds no targets to switch off.
    for (const auto& target : std::exchange(ringTargets, {})) {
        if (Player::localPlayer) Player::localPlayer->DisableQuestLocation(target);
    }
}

}  // namespace qs
