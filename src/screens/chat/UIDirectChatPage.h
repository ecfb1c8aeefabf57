#pragma once

#include <optional>

#include "foundation/util/ObjectPool.h"
#include "screens/chat/UIDirectChat.h"

namespace qs {

class POOL_UIDirectChatMessage;
class ScrollView;
class Text;
class UIDirectChatButton;
class UIDirectChatMessage;

/// One conversation: its title, the request or the invitation, and the messages.
class UIDirectChatPage : public Component {
public:
    Ref<POOL_UIDirectChatMessage> poolUIDirectChatMessage;
    Ref<SceneObject> chatParentTransform;
    Ref<Text> nameText;
    Ref<ScrollView> scrollRect;
    Ref<SceneObject> sendRequestUI;
    Ref<SceneObject> receiveRequestUI;
    Ref<SceneObject> navigateButton;
    Ref<Canvas> messagesCanvas;
    std::vector<Ref<UIDirectChatMessage>> chatMessages;  ///< Oldest first.
    Ref<UIDirectChatButton> uIDirectChatButton;
    std::string composingMessage;  ///< Not yet sent.

    void SetUIDirectChat(UIDirectChat& panel, const UIDirectChat::Conversation& conversation,
                         bool sendingRequest);
    void SetChatButton(UIDirectChatButton& tab);
    void SetChatName(const std::string& name, Faction faction);
    void PlayerOnline() { ShowPresence(true); }
    void PlayerOffline() { ShowPresence(false); }

    /// What a click on its tab does.
    void Activate();
    void Show();
    void Deactivate();
    void DisplaySendRequest() { sendRequestUI->SetActive(true); }
    void DisplayReceiveRequest() { receiveRequestUI->SetActive(true); }

    /// Without a received text it is the player's own unsent one. `skipAdd` only shows it.
    void CreateMessage(bool sender, const std::optional<std::string>& receivingMessage, bool skipAdd);
    void Dispose();
    void DestroyChat() { uIDirectChat->RemoveChat(directChatOnline); }

    void ComposingMessage(const std::string& text) { composingMessage = text; }
    void SendRequestToChat();
    void AcceptChatInvitation(bool accepted);
    void MinimiseChat() { uIDirectChat->MinimiseChat(); }

    /// Points the direction ring at the partner until the two have met.
    void NavigateToUser();

private:
    void OnCreate() override;
    void ShowPresence(bool online);
    void Accept();
    Routine Navigate();
    void StopNavigating();

    Ref<UIDirectChat> uIDirectChat;
    UIDirectChat::Conversation directChatOnline;
    Ref<Canvas> canvas;
    RoutineHandle navigating;
    std::vector<Ref<SceneObject>> ringTargets;
};

class POOL_UIDirectChatPage : public ObjectPool<UIDirectChatPage> {};

}  // namespace qs
