/*
 * Shows a panel for whichever of twelve sectors around the origin the player stands in, and starts
 * or repeats that sector's quest. While the panel is showing, OnFrame turns the player's position
 * into an entry of questsOnAngles and refills the texts and buttons. BeginQuest and RepeatQuest
 * act on currentSubjectSelected, which MonitorQuestSelect sets and Hide leaves as it was.
 */
#include "npc/quest_ui/UIQuestSelectSubjectAlignment.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "foundation/account/AccountManager.h"
#include "foundation/profile/UserProfile.h"
#include "foundation/ui/UITween.h"
#include "npc/quests/QuestManager.h"
#include "player/avatar/Player.h"
#include "world/LocalPlayer.h"
#include "world/ambience/AudioManager.h"

namespace qs {

namespace {

constexpr float fadeSeconds = 0.5F;
constexpr float fadeDelay = 0.2F;

}  // namespace

// Each sector is 30 degrees wide. Angle does not tell left from right, so positions with positive
// x are mirrored past 180: (-1, 0, 0) has heading 90 and sector 3, (1, 0, 0) has 270 and sector 9.
// The zero vector has no direction and counts as sector 0.
int UIQuestSelectSubjectAlignment::SectorAt(Vector3 position) {
    const float angle = position == Vector3::zero ? 0 : Angle({0, 0, -1}, position);
    const float heading = position.x > 0 && angle > 0 ? 360 - angle : angle;
    return std::min(int(heading / 30), sectorCount - 1);  // Just right of -z, the heading rounds to 360.
}

void UIQuestSelectSubjectAlignment::Show() {
    if (AccountManager::staffUser.Get() || showing) return;
    showing = true;
    // A fade-out may still be running, and two fades must not work on one canvas.
    fade.Stop();
    fade = UITween::FadeInActiveCanvas(canvasGroup, fadeSeconds, fadeDelay,
                                       {*this, [this] { SetTakesInput(true); }});
}

void UIQuestSelectSubjectAlignment::Hide() {
    // Does nothing when already hidden, so OnFrame may call it on every frame for staff.
    if (!std::exchange(showing, false)) return;
    fade.Stop();
    fade = UITween::FadeOutActiveCanvas(canvasGroup, fadeSeconds, fadeDelay,
                                        {*this, [this] { SetTakesInput(false); }});
}

void UIQuestSelectSubjectAlignment::SetTakesInput(bool takesInput) {
    canvasGroup->interactable = canvasGroup->blocksPointer = takesInput;
    if (!Player::localPlayer) return;
    if (takesInput) {
        Player::localPlayer->ActivateMouseForGamepad();
    } else {
        Player::localPlayer->DeactivateMouseForGamepad();
    }
}

void UIQuestSelectSubjectAlignment::OnFrame() {
    if (AccountManager::staffUser.Get()) Hide();  // They signed in while standing on the hub.
    if (showing && Player::localPlayer) MonitorQuestSelect();
}

void UIQuestSelectSubjectAlignment::MonitorQuestSelect() {
    const int sector = SectorAt(LocalPlayerPosition());
    const QuestNaming* subject = &questsOnAngles[std::size_t(sector)];
    // Nothing is selected at first, so the first sector also sounds and raises the event. Showing
    // the panel again in the same sector does not.
    if (std::exchange(currentSubjectSelected, subject) != subject) {
        AudioManager::Instance()->PlayOneShot2D(audioRef);
        OnSubjectChanged.Raise(sector);
    }
    SetQuest();  // Also within one sector, whose quest may have been finished or repeated meanwhile.
}

// Needs currentSubjectSelected to be set. A subject without a container shows as not complete.
void UIQuestSelectSubjectAlignment::SetQuest() {
    const QuestNaming& subject = *currentSubjectSelected;
    const bool complete = subject.questContainer && subject.questContainer->quest.isComplete;
    subjectTitle->text = subject.displayName;
    schoolTitle->text = subject.factionName;
    button->interactable = !complete;
    repeatButton->object().SetActive(complete);
    buttonText->text = complete ? completeText : incompleteText;
    eventTrigger->SetEnabled(!complete);
    iconImage->colour = ProfileDataExtensions::GetColour(subject.faction);
}

void UIQuestSelectSubjectAlignment::BeginQuest() {
    if (!currentSubjectSelected || !currentSubjectSelected->questContainer) return;
    QuestContainer& container = *currentSubjectSelected->questContainer;
    QuestManager::Instance()->ActivateQuest(container, false);
    Player::localUserProfile->data->faction = container.quest.factionAlignment;
    Player::localUserProfile->UpdateProfileCustomisation();
}

void UIQuestSelectSubjectAlignment::RepeatQuest() {
    if (!currentSubjectSelected || !currentSubjectSelected->questContainer) return;
    // A finished quest has no incomplete step for QuestData::Activate to enter, so the flags must
    // be cleared first.
    currentSubjectSelected->questContainer->ResetQuest();
    BeginQuest();
}

}  // namespace qs
