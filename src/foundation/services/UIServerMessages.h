#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "foundation/account/TitleSettings.h"

namespace qs {

class CanvasGroup;
class Text;

/// After the intro, shows the operators' messages for this platform and version, one at a time.
class UIServerMessages : public Component {
public:
    /// Once the panel has faded out; also when there was nothing to show.
    static inline StaticEvent<> OnServerMessagesComplete;

    Ref<CanvasGroup> canvasGroup;
    Ref<Text> messageTitleText;
    Ref<Text> messageBodyText;
    Ref<Text> callToActionText;
    Ref<Text> dateText;

    /// Does nothing while messages are on show.
    void ShowMessages();
    static bool VersionValid(const std::string& version);

    /// Opens the message's link, if it has one, and goes on.
    void OpenURL();
    void NextMessage() { messageAcknowledged = true; }

private:
    void OnEnable() override;
    Routine Present(std::vector<Shared<ServerMessage>> queue);
    void Display(const ServerMessage& message);

    bool messageAcknowledged = false;
    Shared<ServerMessage> currentMessage;
    RoutineHandle presentation;
};

}  // namespace qs
