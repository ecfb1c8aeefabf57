#pragma once

#include <vector>

#include "foundation/profile/DirectChat.h"
#include "foundation/util/Singleton.h"

namespace qs {

class Canvas;
class InputField;
class POOL_UIDirectChatButton;
class POOL_UIDirectChatPage;
class Player;
class UIDirectChatPage;
struct ProfileData;

/// A stored conversation, with its page and the partner's avatars on this client.
struct DirectChatOnline {
    std::vector<Ref<Player>> players;  ///< Normally none or one.
    Shared<DirectChat> chat = Shared<DirectChat>::New();
    Ref<UIDirectChatPage> uIDirectChatPage;

    bool isOnline() const { return !players.empty(); }
};

/// The panel of private conversations, which slides in by moving its pivot.
class UIDirectChat : public Singleton<UIDirectChat> {
public:
    using Conversation = Shared<DirectChatOnline>;

    Ref<POOL_UIDirectChatButton> poolUIDirectChatButton;
    Ref<POOL_UIDirectChatPage> poolUIDirectChatPage;
    Ref<InputField> messageInputField;  ///< Shared by all pages.
    Ref<UIDirectChatPage> activePage;
    std::vector<Conversation> chats;
    bool chatOpen = false;

    /// The conversation with that player, which is begun and stored when there is none.
    Conversation NewChatPage(Player& player, bool changePage, bool displaySendRequestUI);
    bool HasExistingChat(const std::string& backendID, Conversation& found) const;

    /// To the page that is already active, it opens or minimises the panel.
    void ChangePage(const Conversation& conversation);
    void MinimiseChat() { SetOpen(false); }

    /// Shows the input when the conversation is accepted and the partner online.
    void CheckInput(const Conversation& conversation);
    void RemoveChat(Conversation conversation);
    void ToggleCanvas();

    void ComposeMesssage(const std::string& text);
    void SendComposedMessage();
    void SendComposedMessageButton();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;
    void MessageRequestReceived(Player& sender) { Receive("MessageRequestReceived", sender); }
    void MessageReceived(Player& sender, const std::string& message);
    Conversation Receive(std::string_view what, Player& sender);
    void DirectChatsLoaded(const std::vector<Shared<DirectChat>>& stored);
    void PlayerConnected(Player& player);
    void PlayerDisconnected(Player& player);
    void ProfileDataUpdated(const std::string& backendID, Shared<ProfileData> profile);
    UIDirectChatPage& CreateChat(const Conversation& conversation, bool sendingRequest);
    void DisposePage(UIDirectChatPage& page);
    void SetOpen(bool open);
    bool SendComposed();

    Ref<Canvas> canvas;
};

}  // namespace qs
