#pragma once

#include "foundation/ui/UIManager.h"
#include "player/actions/UICharacterActions.h"
#include "player/avatar/Player.h"
#include "screens/chat/UIDirectChat.h"
#include "support/TestUi.h"
#include "support/game/OpenDay.h"

namespace qs {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

/// Clicks each in turn, and lets what it opens settle.
inline void Click(OpenDay& day, Visitor& visitor, std::initializer_list<std::string_view> labels) {
    for (const std::string_view label : labels) {
        visitor.ClickOn(label);
        day.Pass(0.2s);
    }
}

/// No screen holds the avatar or the camera.
inline bool IsFree(Visitor& visitor) {
    return !visitor.Do(UIManager::openUI) && !visitor.player().controllerDisabled && !visitor.player().inChat;
}

/// As the Photography quest does.
inline void UnlockCamera(Visitor& visitor) { visitor.The<UICharacterActions>().selfieCamActive = true; }

/// What the chat button on the partner's name tag does.
inline void BeginChat(OpenDay& day, Visitor& visitor, Visitor& partner) {
    visitor.Do([&] { UIDirectChat::Instance()->NewChatPage(*partner.SeenBy(visitor), true, true); });
    day.Pass(0.2s);
}

inline void Send(OpenDay& day, Visitor& visitor, std::string_view field, const std::string& text) {
    TypeInto(visitor, field, text);
    TapKey(visitor, "enter");
    day.Pass(0.2s);
}

}  // namespace qs
