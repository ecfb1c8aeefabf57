/*
 * Spawns NPC cards as children and drives each from its canvas: once that is enabled, OnLateFrame
 * opens the card, and when the card closes, OnClosed turns the canvas off. SetQuestTaskData has to
 * come first, as opening relies on the texts and completion it stored.
 */
#include "npc/quest_ui/UIQuestModalDisplayCallToAction.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "foundation/util/Links.h"
#include "npc/quests/QuestInteractions.h"
#include "player/avatar/Player.h"

namespace qs {

void UIQuestModals::OnEnable() {
    Listen(QuestInteract_NPCModal::OnSpawnQuestModal, &UIQuestModals::SpawnQuestModal);
}

void UIQuestModals::SpawnQuestModal(const Template& modalTemplate, Callback<Canvas&> onSpawned) {
    onSpawned(Instantiate(modalTemplate, &object()).Get<Canvas>());
}

void UIQuestModalDisplayCallToAction::OnEnable() {
    // Otherwise OnLateFrame would find the canvas enabled and the card free, and open it again.
    Listen(card->OnClosed, [this] { canvas->SetEnabled(false); });
}

void UIQuestModalDisplayCallToAction::SetQuestTaskData(
    const std::string& questTitle, const Sprite& questHeader, const std::string& questConclusion,
    const std::string& callToActionURL, const std::string& callToActionText, Callback<> completion) {
    completeAction = std::move(completion);
    questTitleText->text = questTitle;
    questHeaderImage->sprite = questHeader;
    questConclusionText->text = questConclusion;
    questCallToActionURL = callToActionURL;
    questCallToActionText->text = callToActionText;

    const bool hasLink = !callToActionURL.empty();
    continueButton->object().SetActive(!hasLink);
    exitButton->object().SetActive(hasLink);
    callToActionButton->object().SetActive(hasLink);
}

void UIQuestModalDisplayCallToAction::OnLateFrame() {
    // The completion is copied, not moved, because Exit still needs the member.
    if (canvas->IsEnabled() && !card->IsInUse()) card->Open([] {}, completeAction);
}

void UIQuestModalDisplayCallToAction::OpenWebURL(const std::string& url) {
    // If OpenLink returns false, the card stays up.
    if (OpenLink(url)) Exit();
}

void UIQuestModalDisplayCallToAction::Exit() {
    card->Dismiss();
    if (Player::localPlayer) Player::localPlayer->DeactivateMouseForGamepad();
    // Called here because Dismiss drops the card's own copy without running it.
    completeAction();
}

}  // namespace qs
