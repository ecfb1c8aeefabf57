#pragma once

#include <optional>

#include "engine/core/Event.h"
#include "foundation/util/Singleton.h"
#include "screens/tips/Tip.h"

namespace qs {

class Button;
class Canvas;
class CanvasGroup;
class Image;
class Text;
class UISettings;
class VideoPlayer;

/// Pops up each tip once, at random times while the player is free to move, and lists them all in a menu.
class TipManager : public Singleton<TipManager> {
public:
    std::vector<Tip> allTips;
    std::vector<Tip> tips;  ///< Still to pop up.
    std::vector<Tip> showedTips;
    Vector2 minMaxRandomTipPopUpTime;  ///< Seconds between two pop-ups.

    Ref<Canvas> learnMoreRootObj;
    Ref<VideoPlayer> videoPlayer;
    Ref<Text> instructionTitle;
    Ref<Text> instructionText;
    Ref<SceneObject> watchAgainMessage;

    Ref<CanvasGroup> tipPopUp;
    Ref<Text> tipHeading;
    Ref<Text> tipMessage;
    Ref<Image> tipTimeFill;

    Ref<Canvas> tipMenu;
    Template menuButtonTemplate;  ///< Carries a TipHelper.
    Ref<SceneObject> menuButtonSpawnRoot;
    Ref<UISettings> uISettings;

    bool disableTips = false;
    std::optional<Tip> currentTip;
    Event<> OnTipShown, OnTipClosed, OnTipLearnMoreOpened, OnTipLearnMoreClosed;

    void ShowTipByIndex(int index);
    void CloseTip();
    void TipHover(bool over) { hoveringTip = over; }

    /// True switches them off.
    void ToggleTips(bool on) { disableTips = on; }

    /// Closing it also closes the pop-up and the learn-more panel.
    void ShowTipMenu(bool open);
    void OpenLearnMore();
    void OpenLearnMoreMenu(int tipIndex);
    void CloseLearnMore();
    void CloseLearnMoreMenu();
    void WatchAgain();

private:
    void OnEnable() override;
    void OnStart() override;
    void OnPhysicsStep() override;
    void PlayerDataRecieved();
    void VideoComplete();
    void DrawNextWait();
    void ShowRandomTip();
    Routine CountDown(float seconds);
    void HidePopUp();

    float currentNewTipCountdownTime = 0;
    bool instructionsInProgress = false;
    bool returnToMenu = false;
    bool hoveringTip = false;
    bool showingTip = false;  ///< The pop-up has faded in.
    int previousIndex = -1;
    RoutineHandle countdown;
    RoutineHandle fade;
};

/// A button of the tips menu.
class TipHelper : public Component {
public:
    Ref<Text> buttonText;
    Ref<Button> button;

    void SetupButton(int tipIndex, const std::string& tipHeading);
};

}  // namespace qs
