#pragma once

#include "foundation/util/Singleton.h"

namespace qs {

class UIChatMessage;

/// The relay between the chat composer, the local player and one avatar's speech bubble. Every player object
/// has one; the composer may reach any of them, since sending always acts through the local player.
class GlobalChat : public Singleton<GlobalChat> {
public:
    static constexpr int longestLine = 280;  ///< In characters; of a direct message too.

    Ref<UIChatMessage> uIChatMessage;

    void SendChatMessage(const std::string& message);
    void OpenChat();
    void CloseChat();
    /// The dots off while the composer stays open and keeps the keys: its text was cleared.
    void StopTyping();

    void ReceiveMessage(const std::string& message, SceneObject* sender);
    void OpenCloseChat(bool open, SceneObject* sender);
};

}  // namespace qs
