/*
 * Runs the panel of private conversations, where each partner has a tab and a page and all pages
 * share one input field. Events from other players find their conversation by backend id, and a
 * message from somebody new begins one; a load of stored chats replaces the whole list. ChangePage
 * makes a page active and SetOpen records whether the panel is open, which OnFrame turns into
 * movement. Typed text goes to the active page as its draft, and sending works from that draft,
 * not from the field.
 */
#include "screens/chat/UIDirectChat.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "player/actions/UICharacterActions.h"
#include "screens/LocalProfile.h"
#include "screens/chat/UIDirectChatButton.h"
#include "screens/chat/UIDirectChatPage.h"

namespace qs {
namespace {

constexpr float slidePerSecond = 10;

std::string IdOf(const Player& player) { return player.backendID.Get(); }

Shared<ProfileData> ProfileOf(const Player& player) { return player.userProfile->data; }

}  // namespace

void UIDirectChat::OnCreate() {
    canvas = object().Find<Canvas>();
    messageInputField->object().SetActive(false);
}

void UIDirectChat::OnEnable() {
    Listen(Player::OnDirectMessageRequestReceived, &UIDirectChat::MessageRequestReceived);
    Listen(Player::OnDirectMessageReceived, &UIDirectChat::MessageReceived);
    Listen(Player::OnDirectChatLoaded, &UIDirectChat::DirectChatsLoaded);
    Listen(Player::OnPlayerConnected, &UIDirectChat::PlayerConnected);
    Listen(Player::OnPlayerDisconnected, &UIDirectChat::PlayerDisconnected);
    Listen(UserProfile::OnProfileDataUpdated, &UIDirectChat::ProfileDataUpdated);
    Listen(UICharacterActions::OnCameraActivated, &UIDirectChat::ToggleCanvas);
    Listen(messageInputField->onSubmit, [this] {
        if (chatOpen) SendComposedMessage();
    });
}

void UIDirectChat::OnFrame() {
    float& pivot = RectTransform::Of(object()).pivot.x;
    // The pivot runs from 0 to 1 in a tenth of a second at any frame rate: at 0.02 seconds a frame
    // it moves by 0.2, so five frames. A change of chatOpen on the way turns it round from where
    // it stands.
    pivot = MoveTowards(pivot, chatOpen ? 1 : 0, slidePerSecond * Time::Delta());
}

void UIDirectChat::ToggleCanvas() {
    // Not a plain flip: the camera button also reports a press that did nothing, as over an open journal.
    canvas->SetEnabled(UICharacterActions::characterActionUIType != CharacterActionUITypes::Camera);
}

// Conversations

bool UIDirectChat::HasExistingChat(const std::string& backendID, Conversation& found) const {
    for (const Conversation& conversation : chats) {
        if (conversation->chat->backendID != backendID) continue;
        found = conversation;
        return true;
    }
    return false;
}

UIDirectChat::Conversation UIDirectChat::NewChatPage(Player& player, bool changePage,
                                                     bool displaySendRequestUI) {
    Conversation conversation;
    // An existing conversation comes back with its request display untouched, so asking again for
    // the same partner makes no second page or stored chat.
    if (HasExistingChat(IdOf(player), conversation)) {
        if (changePage) ChangePage(conversation);
        return conversation;
    }

    const Shared<ProfileData> partner = ProfileOf(player);
    Log::Info("New chat initiated with {}", std::string(partner->nickname));
    conversation = Conversation::New();
    conversation->players.emplace_back(player);
    *conversation->chat = {.backendID = IdOf(player), .name = partner->nickname, .faction = partner->faction};

    UIDirectChatPage& page = CreateChat(conversation, displaySendRequestUI);
    page.PlayerOnline();
    if (displaySendRequestUI) page.DisplaySendRequest();
    Player::localPlayer->NewDirectChat(conversation->chat);

    chats.push_back(conversation);
    // The front makes way, not the newcomer just pushed to the back, and RemoveChat also takes it
    // out of the stored profile.
    if (chats.size() > DirectChat::keptChats) RemoveChat(chats.front());
    // The first page is shown even when not asked for, so that there is an active page to type
    // into; a later one just raises its tab's notification.
    if (changePage || chats.size() == 1) {
        ChangePage(conversation);
    } else {
        page.uIDirectChatButton->EnableNotification();
    }
    return conversation;
}

UIDirectChatPage& UIDirectChat::CreateChat(const Conversation& conversation, bool sendingRequest) {
    const DirectChat& chat = *conversation->chat;
    Log::Info("Creating chat for {} and {}", std::string(LocalProfile()->nickname), std::string(chat.name));

    UIDirectChatButton& tab = poolUIDirectChatButton->GetFromObjectPool();
    UIDirectChatPage& page = poolUIDirectChatPage->GetFromObjectPool();
    conversation->uIDirectChatPage = page;
    tab.SetPage(page, *poolUIDirectChatButton);
    page.SetChatButton(tab);
    page.SetUIDirectChat(*this, conversation, sendingRequest);
    page.SetChatName(chat.name, chat.faction);
    page.Deactivate();
    return page;
}

void UIDirectChat::DisposePage(UIDirectChatPage& page) {
    // The pool may hand this same page to another conversation. Were it still active, ChangePage
    // would take it for the page already shown and just toggle the panel.
    if (activePage == &page) activePage = nullptr;
    page.Deactivate();
    page.Dispose();
    poolUIDirectChatPage->ReturnToObjectPool(page);
}

// The conversation is a copy because NewChatPage passes chats.front(): a reference into the vector
// would name another chat after the erase, or none, and the wrong page would be disposed of.
void UIDirectChat::RemoveChat(Conversation conversation) {
    const auto index = std::size_t(std::ranges::find(chats, conversation) - chats.begin());
    std::erase(chats, conversation);
    Player::localUserProfile->RemoveChat(conversation->chat);
    DisposePage(*conversation->uIDirectChatPage);

    // The chat that moved into the gap is picked next, or else the new last one. Of three chats,
    // removing index 1 picks the old third, now at 1; removing index 2 gives min(2, 1), which is
    // 1.
    if (!chats.empty()) return ChangePage(chats.at(std::min(index, chats.size() - 1)));
    SetOpen(false);
    messageInputField->object().SetActive(false);
}

void UIDirectChat::DirectChatsLoaded(const std::vector<Shared<DirectChat>>& stored) {
    Log::Info("Direct Chat Loaded: {0} chats", stored.size());
    // Just the pages are given back here. RemoveChat would also delete each chat from the stored
    // profile and change page at every step.
    for (; !chats.empty(); chats.pop_back()) DisposePage(*chats.back()->uIDirectChatPage);

    Conversation lastOnline;
    const std::vector<Player*> present = stored.empty() ? std::vector<Player*>{} : FindAllInScene<Player>();
    for (const Shared<DirectChat>& chat : stored) {
        const auto conversation = Conversation::New();
        conversation->chat = chat;
        UIDirectChatPage& page = CreateChat(conversation, false);
        page.PlayerOffline();
        chats.push_back(conversation);

        const auto partner = std::ranges::find_if(present, [&](const Player* player) {
            return !player->IsLocalPlayer() && IdOf(*player) == chat->backendID;
        });
        if (partner == present.end()) continue;
        conversation->players.emplace_back(*partner);
        page.PlayerOnline();
        lastOnline = conversation;
    }

    // The last stored chat whose partner is present is preferred, else the first. ChangePage opens
    // the panel as it shows a page, so the minimise has to come after it, to leave the panel shut
    // with a page ready.
    if (!chats.empty()) ChangePage(lastOnline ? lastOnline : chats.front());
    MinimiseChat();
}

// What others do

UIDirectChat::Conversation UIDirectChat::Receive(std::string_view what, Player& sender) {
    Log::Info("{} from {}", what, std::string(ProfileOf(sender)->nickname));
    Conversation conversation;
    if (!HasExistingChat(IdOf(sender), conversation)) {
        Log::Info("{}: No existing chat found.", what);
        // With a page already active the new chat gets a notification instead, so a message does
        // not pull the player away from what they are typing.
        return NewChatPage(sender, !activePage, false);
    }

    Log::Info("{}: Existing chat found.", what);
    if (conversation->uIDirectChatPage != activePage || !chatOpen)
        conversation->uIDirectChatPage->uIDirectChatButton->EnableNotification();
    return conversation;
}

void UIDirectChat::MessageReceived(Player& sender, const std::string& message) {
    Receive("MessageReceived", sender)->uIDirectChatPage->CreateMessage(false, message, false);
}

void UIDirectChat::PlayerConnected(Player& player) {
    Log::Info("Player connected: {}", IdOf(player));
    Conversation conversation;
    if (player.IsLocalPlayer() || !HasExistingChat(IdOf(player), conversation)) return;
    if (std::ranges::count(conversation->players, &player, &Ref<Player>::Get) == 0)
        conversation->players.emplace_back(player);
    conversation->uIDirectChatPage->PlayerOnline();
}

void UIDirectChat::PlayerDisconnected(Player& player) {
    Log::Info("Player disconnected: {}", IdOf(player));
    Conversation conversation;
    if (!HasExistingChat(IdOf(player), conversation)) return;
    std::erase(conversation->players, &player);
    // Asked after the erase: should a second avatar with the same id still be listed, the partner
    // stays online.
    if (!conversation->isOnline()) conversation->uIDirectChatPage->PlayerOffline();
}

void UIDirectChat::ProfileDataUpdated(const std::string& backendID, Shared<ProfileData> profile) {
    Conversation conversation;
    if (!Player::localUserProfile || !HasExistingChat(backendID, conversation)) return;
    Log::Info("Player profile updated. Updating chat UI.");
    DirectChat& chat = *conversation->chat;

    // An avatar carries a blank profile until its owner has sent the real one.
    if (profile->nickname.empty()) return;
    if (chat.name == profile->nickname && chat.faction == profile->faction) return;

    Log::Info("Player profile updated. {0} | {1}", std::string(profile->nickname),
              EnumName(profile->faction));
    chat.name = profile->nickname;
    chat.faction = profile->faction;
    conversation->uIDirectChatPage->SetChatName(chat.name, chat.faction);
    Player::localUserProfile->UpdateProfileChat(conversation->chat);
}

// The panel

void UIDirectChat::ChangePage(const Conversation& conversation) {
    UIDirectChatPage& page = *conversation->uIDirectChatPage;
    if (activePage == &page) return SetOpen(!chatOpen);

    if (activePage) activePage->Deactivate();
    activePage = page;
    page.Show();
    messageInputField->Deselect();
    // The shared field takes over the draft that this page kept. activePage is already the new
    // page, so what is typed next goes there.
    messageInputField->SetValueSilently(page.composingMessage);
    CheckInput(conversation);
    SetOpen(true);
}

void UIDirectChat::SetOpen(bool open) {
    // Recorded before the check for a page, so that the panel still slides shut once the last chat
    // is gone.
    chatOpen = open;
    if (!open) messageInputField->Deselect();
    if (!activePage) return;
    activePage->uIDirectChatButton->SetOpen(open);
    if (open) activePage->uIDirectChatButton->DisableNotification();
}

void UIDirectChat::CheckInput(const Conversation& conversation) {
    messageInputField->object().SetActive(conversation->isOnline() && conversation->chat->accepted);
}

void UIDirectChat::ComposeMesssage(const std::string& text) {
    if (activePage) activePage->ComposingMessage(text);
}

bool UIDirectChat::SendComposed() {
    if (!activePage || activePage->composingMessage.empty()) return false;
    activePage->CreateMessage(true, std::nullopt, false);
    messageInputField->SetValueSilently(activePage->composingMessage);
    return true;
}

void UIDirectChat::SendComposedMessage() {
    // Submitting from the field keeps it selected for the next line, while the button below lets
    // go of it.
    if (messageInputField->IsSelected() && SendComposed()) messageInputField->Select();
}

void UIDirectChat::SendComposedMessageButton() {
    if (SendComposed()) messageInputField->Deselect();
}

}  // namespace qs
