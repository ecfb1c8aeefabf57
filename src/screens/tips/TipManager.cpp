/*
 * Runs two ways of reading tips that meet in the learn-more panel. The pop-up takes tips out of
 * `tips` on a random timer, while the menu's buttons index the lasting list `allTips`. Both put a
 * copy in currentTip, from which OpenLearnMore fills the panel. The flag instructionsInProgress
 * holds pop-ups back while the panel is open, and returnToMenu decides whether closing it leads
 * back to the menu.
 */
#include "screens/tips/TipManager.h"

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/video/VideoPlayer.h"
#include "foundation/account/AccountManager.h"
#include "foundation/ui/UIManager.h"
#include "foundation/ui/UITween.h"
#include "player/avatar/Player.h"
#include "screens/menus/UISettings.h"

namespace qs {
namespace {

constexpr float fadeSeconds = 0.2F;

bool IsForAnotherPlatform(const Tip& tip) {
    return std::ranges::count(tip.platforms, Application::CurrentPlatform()) == 0;
}

}  // namespace

void TipHelper::SetupButton(int tipIndex, const std::string& tipHeading) {
    buttonText->text = tipHeading;
    button->onClick.Join(*this, [tipIndex] { TipManager::Instance()->OpenLearnMoreMenu(tipIndex); });
}

void TipManager::OnEnable() {
    Listen(videoPlayer->OnEnded, &TipManager::VideoComplete);
    Listen(AccountManager::OnPlayerProfileReceived, &TipManager::PlayerDataRecieved);
}

void TipManager::OnStart() {
    // Both lists are filtered before the buttons are made, because a button keeps its index into
    // allTips. Erasing from that list later would make buttons open the wrong tip.
    std::erase_if(tips, IsForAnotherPlatform);
    std::erase_if(allTips, IsForAnotherPlatform);
    if (tips.empty()) disableTips = true;

    int index = 0;
    for (const Tip& tip : allTips)
        Instantiate(menuButtonTemplate, menuButtonSpawnRoot)
            .Get<TipHelper>()
            .SetupButton(index++, tip.tipTitle);
    DrawNextWait();
}

// The pop-up

void TipManager::PlayerDataRecieved() {
    // A new account gets the first remaining tip at once, without waiting for the timer.
    if (AccountManager::newlyCreated) ShowTipByIndex(0);
}

void TipManager::DrawNextWait() {
    currentNewTipCountdownTime = Random::Float(minMaxRandomTipPopUpTime.x, minMaxRandomTipPopUpTime.y);
}

void TipManager::OnPhysicsStep() {
    if (disableTips || !Player::localPlayer) return;
    if (UIManager::openUI() && showingTip) CloseTip();
    // Returning before the subtraction makes the wait stand still while a menu or the panel is
    // open.
    if (instructionsInProgress || UIManager::openUI()) return;

    currentNewTipCountdownTime -= Time::physicsStep;
    if (currentNewTipCountdownTime >= 0) return;
    ShowRandomTip();
    DrawNextWait();
}

void TipManager::ShowRandomTip() {
    int index = Random::Int(0, int(tips.size()) - 1);
    if (index == previousIndex) ++index;
    if (index >= int(tips.size())) {
        disableTips = true;
        return;
    }
    ShowTipByIndex(index);
}

void TipManager::ShowTipByIndex(int index) {
    if (disableTips || instructionsInProgress || currentTip || tips.empty()) return;

    // This has to be a copy, as the entry is erased from `tips` below while the pop-up and the
    // panel still need it.
    currentTip = tips.at(std::size_t(index));
    tipHeading->text = currentTip->tipTitle;
    tipMessage->text = currentTip->tipSummary;
    // The pop-up takes clicks only once it has fully appeared.
    const auto appeared = [this] { tipPopUp->interactable = tipPopUp->blocksPointer = showingTip = true; };
    fade.Stop();
    fade = UITween::FadeInActiveCanvas(tipPopUp, fadeSeconds, 0, {*this, appeared});

    previousIndex = index;
    showedTips.push_back(*currentTip);
    tips.erase(tips.begin() + index);
    countdown = Run(CountDown(currentTip->tipDisplayTime));
    Log::Info("count is {0}", tips.size());
    if (tips.empty()) {
        Log::Info("DisableTips");
        uISettings->SetTips(true);
    }
    OnTipShown.Raise();
    Service<Audio>().Play("event:/Notifications/Notification00");
}

Routine TipManager::CountDown(float seconds) {
    for (float currentCountdownTime = seconds; currentCountdownTime > 0;) {
        if (!hoveringTip) currentCountdownTime -= Time::Delta();
        // The bar fills as time runs out: with 2 of 8 seconds gone, 6 remain and the fill is 0.25.
        // A duration of zero never enters the loop, so nothing is divided by it.
        tipTimeFill->fillAmount = 1 - currentCountdownTime / seconds;
        co_await NextFrame();
    }
    // A tip that runs out is hidden without OnTipClosed, which only CloseTip raises.
    HidePopUp();
}

void TipManager::HidePopUp() {
    countdown.Stop();
    fade.Stop();
    currentTip.reset();
    tipPopUp->interactable = tipPopUp->blocksPointer = showingTip = hoveringTip = false;

    // A fade starts from opaque, so one of a hidden pop-up would flash it.
    if (tipPopUp->alpha > 0) fade = UITween::FadeOutActiveCanvas(tipPopUp, fadeSeconds);
}

void TipManager::CloseTip() {
    HidePopUp();
    OnTipClosed.Raise();
}

// The menu and the learn-more panel

void TipManager::ShowTipMenu(bool open) {
    tipMenu->SetEnabled(open);
    if (open) return;
    if (countdown.IsRunning()) CloseTip();
    // Must be cleared before CloseLearnMore, which would otherwise open the menu again.
    returnToMenu = false;
    CloseLearnMore();
}

void TipManager::OpenLearnMoreMenu(int tipIndex) {
    currentTip = allTips.at(std::size_t(tipIndex));
    returnToMenu = true;
    OpenLearnMore();
}

void TipManager::OpenLearnMore() {
    // The exchange lets only the first call through, so each InUI(true) is matched by one
    // InUI(false) in CloseLearnMore. Without a current tip the flag is left alone.
    if (!currentTip || std::exchange(instructionsInProgress, true)) return;
    UIManager::InUI(true);
    videoPlayer->SetClip({currentTip->instructionClip});
    videoPlayer->loop = currentTip->videoIsLoopable;
    instructionTitle->text = currentTip->tipTitle;
    instructionText->text = currentTip->tipFullDescription;

    // CloseTip empties currentTip, so the clip and the texts have to be taken from it before this
    // point.
    if (countdown.IsRunning()) CloseTip();
    tipMenu->SetEnabled(false);
    learnMoreRootObj->SetEnabled(true);
    videoPlayer->ClearToBlack();
    WatchAgain();
    OnTipLearnMoreOpened.Raise();
}

void TipManager::CloseLearnMore() {
    if (!std::exchange(instructionsInProgress, false)) return;
    UIManager::InUI(false);
    OnTipLearnMoreClosed.Raise();
    learnMoreRootObj->SetEnabled(false);
    videoPlayer->Stop();
    currentTip.reset();
    // Reopening is done last, when the panel's own state is already cleared. ShowTipMenu(true)
    // returns early and so does not come back here.
    if (std::exchange(returnToMenu, false)) ShowTipMenu(true);
}

void TipManager::CloseLearnMoreMenu() { ShowTipMenu(false); }

void TipManager::VideoComplete() {
    // A looping clip starts over by itself and needs no offer to watch it again.
    if (!videoPlayer->loop) watchAgainMessage->SetActive(true);
}

void TipManager::WatchAgain() {
    videoPlayer->Play();
    watchAgainMessage->SetActive(false);
}

}  // namespace qs
