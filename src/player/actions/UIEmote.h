#pragma once

#include "engine/core/Component.h"

namespace qs {

class Canvas;

/// The panel of emotes, which the chat composer opens and closes with itself.
class UIEmote : public Component {
public:
    Ref<Canvas> emoteCanvas;
    bool active = false;

    void OpenEmotes() { Show(true); }
    void CloseEmotes() { Show(false); }
    void ToggleEmotes() { Show(!active); }
    /// At most one a second.
    void Emote(int id);

private:
    void Show(bool shown);
    Routine CoolDown();

    float emoteTimeout = 0;
};

}  // namespace qs
