#pragma once

#include "engine/core/Component.h"

namespace qs {

class Canvas;
class CanvasGroup;
class Player;
class Text;

/// Shows that one avatar is taking photos: a sign over it, a countdown, and a flash for those who stand near.
/// Its object is a child of the avatar, and its own first child is what is placed on the screen.
class UISelfieCountdown : public Component {
public:
    Ref<Player> player;
    Ref<Canvas> selfieCanvas;
    Ref<CanvasGroup> selfieCanvasGroup;
    Ref<CanvasGroup> flashCanvasGroup;
    Ref<Text> countdownText;
    Ref<Canvas> indicatorCanvas;
    Ref<Canvas> countdownCanvas;

private:
    void OnEnable() override;
    void OnLateFrame() override;
    void PhotoModeActive(Player&);
    void PhotoModeInactive(Player&);
    void TakingPhoto(Player& photographer);
    Routine CountDown();
    Routine Flash();
};

}  // namespace qs
