/*
 * Shows and hides the panel, and hands a chosen emote to the local player unless the last one is
 * still cooling down.
 */
#include "player/actions/UIEmote.h"

#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "player/actions/Emotions.h"
#include "player/avatar/Player.h"

namespace qs {

void UIEmote::Show(bool shown) {
    active = shown;
    emoteCanvas->SetEnabled(shown);
}

void UIEmote::Emote(int id) {
    if (emoteTimeout > 0 || !Player::localPlayer) return;
    Player::localPlayer->emotions->Emote(id);
    Run(CoolDown());
}

Routine UIEmote::CoolDown() {
    for (emoteTimeout = 1; emoteTimeout > 0; emoteTimeout -= Time::Delta()) co_await NextFrame();
    // The last frame mostly overshoots to below zero.
    emoteTimeout = 0;
}

}  // namespace qs
