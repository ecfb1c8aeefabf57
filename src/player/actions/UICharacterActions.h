/*
 * Declares the bar's state, the events that tell other code of a press or an unlock, and the
 * images that show what is open. The static state and events are reached without an instance,
 * while the unlock events belong to the one bar. The quest requirements and images must be set
 * from outside, as the bar only reads them.
 */
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Record.h"
#include "foundation/util/Singleton.h"

namespace qs {

class Canvas;
class Image;
struct ProfileData;

namespace Corbel::Quests {
class QuestContainer;
}
using Corbel::Quests::QuestContainer;

enum class CharacterActionUITypes : std::int32_t { None, Customisation, Chat, Emote, Camera, Map, Events };

/// The action bar. Its events keep the panels mutually exclusive, and it holds back the selfie camera and
/// the emotes until their quests are complete.
class UICharacterActions : public Singleton<UICharacterActions> {
public:
    /// Only ever None, Customisation or Camera.
    static inline PeerLocal<CharacterActionUITypes> characterActionUIType;
    // Raised at each change of characterActionUIType, so Emote, Map and Events never come through
    // it.
    static inline StaticEvent<CharacterActionUITypes> OnActionActivated;
    // Raised on opening only; closing shows in OnActionActivated as None.
    static inline StaticEvent<> OnCustomisationActivated;
    // Raised at each press, to open or to close, and before the button changes.
    static inline StaticEvent<> OnEmoteActivated;
    // Raised for opening and closing alike, after the state has changed, but not while the camera
    // is locked.
    static inline StaticEvent<> OnCameraActivated;
    static inline StaticEvent<> OnMapActivated;
    static inline StaticEvent<> OnEventsActivated;

    Ref<SceneObject> buttonCustomisation;  ///< Hidden while the camera is open.
    // What a button goes back to when its action closes.
    Colour defaultColour = Colour::white;
    Ref<Image> buttonImageCustomisation, buttonImageEmote, buttonImageCamera, buttonImageMap,
        buttonImageEvents;
    Ref<Image> arrowImageCustomisation, arrowImageEmote, arrowImageCamera, arrowImageMap, arrowImageEvents;
    // White until the local player's profile brings the faction's colour.
    Colour currentFactionColour = Colour::white;
    QuestContainer* selfieCamQuestRequirement = nullptr;
    Event<> OnSelfieCamUnlocked;
    // Goes to true once and is not taken back here; ToggleCamera refuses until then.
    bool selfieCamActive = false;
    QuestContainer* emotesQuestRequirement = nullptr;
    Event<> OnEmotesUnlocked;
    bool emotesActive = false;

    void ToggleCustomisation();
    void CloseCustomisation();
    void ToggleCamera();
    void ToggleEmote();
    void ToggleMap();
    void ToggleEvents();
    /// Says why, while the emotes are locked.
    void EmotesLocked();
    void ChatboxSelected(bool selected);

private:
    using enum CharacterActionUITypes;

    // Borrowed pointers to the two images of one button, looked up afresh by ButtonOf.
    struct BarButton {
        Image* image;
        Image* arrow;
    };

    void OnCreate() override;
    void OnEnable() override;
    void ProfileDataUpdated(const std::string& backendID, const Shared<ProfileData>& profile);
    void CheckUnlocks();
    void SetState(CharacterActionUITypes state);
    BarButton ButtonOf(CharacterActionUITypes action) const;
    bool IsOpen(CharacterActionUITypes action) const;
    void Open(CharacterActionUITypes action);
    void Close(std::initializer_list<CharacterActionUITypes> actions);
    void Toggle(CharacterActionUITypes action);

    Ref<Canvas> characterActionsCanvas;
    // The button images of the open actions, without duplicates.
    std::vector<Ref<Image>> activeButtons;
};

}  // namespace qs
