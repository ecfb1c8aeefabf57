/*
 * Runs an action bar on which a lit button marks an open action. activeButtons is the record of
 * what is open: IsOpen reads it, and Open and Close change it together with the button's colour
 * and arrow. characterActionUIType is a coarser state beside it, which the customisation and the
 * camera set and the emote, map and events buttons leave alone. Finished quests and updates of the
 * local player's profile both lead to CheckUnlocks.
 */
#include "player/actions/UICharacterActions.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "foundation/profile/UserProfile.h"
#include "foundation/ui/UIErrorDisplay.h"
#include "npc/quests/QuestContainer.h"
#include "player/avatar/Player.h"

namespace qs {

void UICharacterActions::OnCreate() {
    characterActionsCanvas = object().Get<Canvas>();
    // The state is static and may still hold what an earlier bar left, so a new bar starts by
    // announcing None.
    SetState(None);
}

void UICharacterActions::OnEnable() {
    Listen(UserProfile::OnProfileDataUpdated, &UICharacterActions::ProfileDataUpdated);
    Listen(QuestContainer::OnQuestCompleted, [this] { CheckUnlocks(); });
}

void UICharacterActions::SetState(CharacterActionUITypes state) {
    characterActionUIType = state;
    OnActionActivated.Raise(state);
}

void UICharacterActions::ToggleCustomisation() {
    if (characterActionUIType == Customisation) return CloseCustomisation();
    // The camera holds the state until it is closed, so a press in the meantime is dropped.
    if (characterActionUIType != None) return;
    SetState(Customisation);
    // The bar's own canvas goes off here, and CloseCustomisation turns it on again.
    characterActionsCanvas->SetEnabled(false);
    OnCustomisationActivated.Raise();
    Open(Customisation);
    Close({Camera, Emote, Map, Events});
}

void UICharacterActions::CloseCustomisation() {
    SetState(None);
    characterActionsCanvas->SetEnabled(true);
    Close({Customisation});
}

void UICharacterActions::ToggleCamera() {
    if (!selfieCamActive)
        return UIErrorDisplay::Instance()->ShowError("You need to complete the Photography quest first.");
    // Camera is in this list too: the closing branch below then has only the state and the
    // customisation button to restore, while the opening branch lights the camera's button afresh.
    Close({Customisation, Emote, Camera, Map, Events});
    if (characterActionUIType == None) {
        SetState(Camera);
        buttonCustomisation->SetActive(false);
        Open(Camera);
    } else if (characterActionUIType == Camera) {
        SetState(None);
        buttonCustomisation->SetActive(true);
    }
    OnCameraActivated.Raise();
}

void UICharacterActions::ToggleEmote() {
    OnEmoteActivated.Raise();
    Toggle(Emote);
    // Asked after the toggle, so the other two go dark only if Emote has just opened.
    if (IsOpen(Emote)) Close({Map, Events});
}

void UICharacterActions::ToggleMap() {
    OnMapActivated.Raise();
    Toggle(Map);
    Close({Emote, Events});
}

void UICharacterActions::ToggleEvents() {
    OnEventsActivated.Raise();
    Toggle(Events);
    Close({Emote, Map});
}

void UICharacterActions::EmotesLocked() {
    if (!emotesActive)
        UIErrorDisplay::Instance()->ShowError(
            "You need to complete the Acting & Screen Writing quest first.");
}

void UICharacterActions::ChatboxSelected(bool selected) {
    if (Player::localPlayer) Player::localPlayer->InChat(selected, true);
}

void UICharacterActions::ProfileDataUpdated(const std::string& backendID,
                                            const Shared<ProfileData>& profile) {
    // The event also brings the profiles of other players, whose faction must not colour this bar.
    if (!Player::localPlayer || backendID != Player::localPlayer->backendID.Get()) return;
    currentFactionColour = ProfileDataExtensions::GetColour(profile->faction);
    // Recolours the buttons that are lit already; Open gives the colour to later ones.
    for (Image* image : activeButtons) image->colour = currentFactionColour;
    CheckUnlocks();
}

void UICharacterActions::CheckUnlocks() {
    // A requirement that is not set counts as incomplete and keeps its action locked.
    const auto isComplete = [](const QuestContainer* required) {
        return required && required->quest.isComplete;
    };
    // The exchange sets the flag and returns its old value: the first check after completion gets
    // false and raises the event, later ones get true and stay silent. Before completion the flag
    // is not touched.
    if (isComplete(selfieCamQuestRequirement) && !std::exchange(selfieCamActive, true))
        OnSelfieCamUnlocked.Raise();
    if (isComplete(emotesQuestRequirement) && !std::exchange(emotesActive, true)) OnEmotesUnlocked.Raise();
}

UICharacterActions::BarButton UICharacterActions::ButtonOf(CharacterActionUITypes action) const {
    switch (action) {
        case Customisation: return {buttonImageCustomisation, arrowImageCustomisation};
        case Emote: return {buttonImageEmote, arrowImageEmote};
        case Camera: return {buttonImageCamera, arrowImageCamera};
        case Map: return {buttonImageMap, arrowImageMap};
        // None and Chat have no button and would get the one of Events, so pass neither.
        default: return {buttonImageEvents, arrowImageEvents};
    }
}

bool UICharacterActions::IsOpen(CharacterActionUITypes action) const {
    return std::ranges::count(activeButtons, ButtonOf(action).image, &Ref<Image>::Get) > 0;
}

void UICharacterActions::Open(CharacterActionUITypes action) {
    // Keeps each image in the list once at most.
    if (IsOpen(action)) return;
    const auto [image, arrow] = ButtonOf(action);
    image->colour = currentFactionColour;
    arrow->SetEnabled(true);
    activeButtons.emplace_back(image);
}

void UICharacterActions::Close(std::initializer_list<CharacterActionUITypes> actions) {
    for (const CharacterActionUITypes action : actions) {
        const BarButton button = ButtonOf(action);
        // Nothing erased means that it was not open, so callers may list actions without asking
        // first.
        if (std::erase_if(activeButtons, [&](const Image* open) { return open == button.image; }) == 0)
            continue;
        button.image->colour = defaultColour;
        button.arrow->SetEnabled(false);
    }
}

void UICharacterActions::Toggle(CharacterActionUITypes action) {
    IsOpen(action) ? Close({action}) : Open(action);
}

}  // namespace qs
