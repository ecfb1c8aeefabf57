#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/PeerLocal.h"

namespace qs {

class InputField;
class UIEmote;

/// The field for a line to everyone. It opens and closes together with the emote panel.
class UIChatComposer : public Component {
public:
    static inline PeerLocal<Ref<UIChatComposer>> instance;

    std::string message;
    Ref<UIEmote> uiEmote;
    Ref<InputField> chatInput;
    bool active = false;
    bool chatActive = false;  ///< Typing has been announced since the last send or close.

    void ToggleChat();
    void OpenChat(bool skipSelect);
    void CloseChat();
    void SetMessage(const std::string& text);
    void SendChatMessage(const std::string& text);
    void SendChatMessage();
    void SendChatMessageButton() { SendChatMessage(); }

private:
    void OnCreate() override { instance = this; }
    void OnEnable() override;
    void ClearMessage();
};

}  // namespace qs
