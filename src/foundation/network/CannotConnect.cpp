/*
 * Shows and hides the failure overlay in answer to two events of the network manager. Showing it
 * fills in the texts, fades the canvas group in and only then lets it take input; hiding it
 * refuses input at once and fades out after. Both directions work on the same alpha, so each stops
 * the running routines before it starts its own.
 */
#include "foundation/network/CannotConnect.h"

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/core/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/account/AccountManager.h"
#include "foundation/network/QSNetworkManager.h"

namespace qs {

void CannotConnect::OnEnable() {
    Listen(QSNetworkManager::OnClientFailedToConnect, &CannotConnect::FadeIn);
    Listen(QSNetworkManager::OnClientAttemptingToConnect, &CannotConnect::FadeOut);
}

void CannotConnect::LoadScene() {
    if (AccountManager::profileData) return QSNetworkManager::singleton->RetryConnection();
    QSNetworkManager::singleton->object().DestroyNow();
    Service<Scene>().Load(sceneIndex);
}

void CannotConnect::FadeIn() {
    SayWhy();
    StopAllRoutines();
    loadingDotsAnimator->SetTrigger("NotLoading");
    Run(Then(FadeTo(1), [this] { TakeInput(true); }));
}

void CannotConnect::FadeOut() {
    StopAllRoutines();
    TakeInput(false);
    Run(Then(FadeTo(0), [this] { loadingDotsAnimator->SetTrigger("Loading"); }));
}

Routine CannotConnect::FadeTo(float opacity) {
    constexpr float timeoutTime = 0.2F;
    constexpr float opacityPerSecond = 3;
    if (canvasGroup->alpha != opacity) co_await Seconds(timeoutTime);
    // The exact comparison can end the loop because Clamp01 stops the alpha at 0 or 1, the two
    // targets in use. At 3 per second a full fade takes about a third of a second after the 0.2 s
    // wait; an alpha already at its target skips both.
    while (canvasGroup->alpha != opacity) {
        canvasGroup->alpha =
            Clamp01(canvasGroup->alpha + (opacity > 0 ? 1.0F : -1.0F) * opacityPerSecond * Time::Delta());
        co_await NextFrame();
    }
}

void CannotConnect::SayWhy() {
    const auto& left = QSNetworkManager::singleton->LeftBecause();
    titleText->text = left ? left->title : failedTitle;
    messageText->text = left ? left->text : failedText;
    icon->sprite = Sprite::Icon(left ? left->icon : failedIcon);
}

void CannotConnect::TakeInput(bool takes) { canvasGroup->interactable = canvasGroup->blocksPointer = takes; }

}  // namespace qs
