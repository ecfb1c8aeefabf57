/*
 * Listens for photo mode on its avatar and for photos taken by anyone. While the sign's canvas is
 * on, OnLateFrame keeps it over the avatar's head. A photo by this avatar runs CountDown, which
 * shows the numbers and then, if the local player is near, waits for Flash before it restores the
 * canvases.
 */
#include "screens/photo/UISelfieCountdown.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "screens/widgets/ScreenPoint.h"

namespace qs {
namespace {

constexpr float signHeight = 1.5F;  ///< Metres, as the next.
constexpr float flashReach = 20;
constexpr float flashPerSecond = 10;

}  // namespace

void UISelfieCountdown::OnEnable() {
    Listen(Player::OnPhotoModeTakingPhoto, &UISelfieCountdown::TakingPhoto);
    Listen(player->OnPhotoModeActive, &UISelfieCountdown::PhotoModeActive);
    Listen(player->OnPhotoModeInactive, &UISelfieCountdown::PhotoModeInactive);
}

void UISelfieCountdown::PhotoModeActive(Player&) {
    Log::Info("Photo Mode Active");
    selfieCanvas->SetEnabled(true);
}

void UISelfieCountdown::PhotoModeInactive(Player&) {
    Log::Info("Photo Mode Inactive");
    selfieCanvas->SetEnabled(false);
}

void UISelfieCountdown::OnLateFrame() {
    if (!selfieCanvas->IsEnabled()) return;
    const Vector3 position = player->object().Position();
    const auto point = ScreenPoint(position + Vector3::up * signHeight);
    // The sign is hidden through its alpha, not its canvas, because the canvas being enabled is
    // what keeps this method running.
    selfieCanvasGroup->alpha = point && IsWithinLabelRange(position) ? 1 : 0;
    if (point) RectTransform::Of(*object().Children().at(0)).SetScreenPosition(*point);
}

void UISelfieCountdown::TakingPhoto(Player& photographer) {
    // The event is shared by all players, so each component picks out its own avatar.
    if (player == &photographer) Run(CountDown());
}

Routine UISelfieCountdown::CountDown() {
    countdownCanvas->SetEnabled(true);

    // A little longer than the photographer's own, so that the flash is not in the picture.
    for (float time = 2.1F; time > 1;) {
        time -= Time::Delta();
        // The cast drops the fraction: from 2.1 the text reads 2 until time falls below 2, then 1.
        // The pass that takes time below 1 leaves 0 standing during the flash.
        countdownText->text = std::to_string(std::max(int(time), 0));
        co_await NextFrame();
    }

    indicatorCanvas->SetEnabled(false);
    if (Player::localPlayer &&
        Distance(player->object().Position(), Player::localPlayer->object().Position()) <= flashReach)
        co_await Flash();
    indicatorCanvas->SetEnabled(true);
    countdownCanvas->SetEnabled(false);
}

Routine UISelfieCountdown::Flash() {
    // At a low frame rate both counts end in one frame, which is the one that is captured.
    if (player->IsLocalPlayer()) co_await NextFrame();

    while (flashCanvasGroup->alpha < 0.5F) {
        // At 10 per second, alpha needs about 0.05 seconds to reach one half. One slow frame of
        // 0.1 seconds takes it straight to 1.
        flashCanvasGroup->alpha = Clamp01(flashCanvasGroup->alpha + flashPerSecond * Time::Delta());
        co_await NextFrame();
    }
    co_await Seconds(0.05F);
    while (flashCanvasGroup->alpha > 0) {
        // Clamping makes the last step land on exactly 0, which ends the loop and leaves the
        // overlay fully transparent.
        flashCanvasGroup->alpha = Clamp01(flashCanvasGroup->alpha - flashPerSecond * Time::Delta());
        co_await NextFrame();
    }
}

}  // namespace qs
