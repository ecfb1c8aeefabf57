/*
 * Declares the settings menu, which switches between page canvases and writes the player's choices
 * to a SettingsObject shared through a service. The public methods serve the controls and other
 * screens, while the private ones hold the rules for opening, for version changes and for the
 * staff button.
 */
#pragma once

#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "foundation/services/SettingsObject.h"

namespace qs {

class Button;
class Canvas;
class Dropdown;
class Slider;
class Text;
class Toggle;
class Widget;

/// The menu that the pause key opens. It sits on the menu's main page.
class UISettings : public Component {
public:
    // These fill the dropdown in this order. Each must be a width and a height joined by 'x', or
    // choosing it has no effect.
    static constexpr std::array resolutions{"1024x576",  "1280x720",  "1280x800",  "1366x768",  "1440x900",
                                            "1600x900",  "1680x1050", "1920x1080", "1920x1200", "2560x1440",
                                            "2560x1600", "3840x2160", "3840x2400"};

    // Set in OnCreate, so it refers to no menu before that.
    static inline PeerLocal<Ref<UISettings>> instance;
    static SettingsObject& settings() { return Service<SettingsObject>(); }

    // Found on the menu's own object in OnCreate.
    Ref<Canvas> mainCanvas;
    Ref<Canvas> settingsCanvas;
    Ref<Canvas> pauseCanvas;  ///< The whole overlay.
    Ref<Canvas> accountCanvas;
    Ref<Canvas> resetCanvas;
    Ref<Canvas> creditsCanvas;
    Ref<Slider> musicSlider;
    Ref<Slider> soundSlider;
    Ref<qs::Toggle> tipToggle;  ///< On while tips are switched off.
    Ref<Slider> sensitivitySlider;
    Ref<Button> buttonStaffLogin;
    Ref<Text> buttonTextStaffSignedIn;
    Ref<Dropdown> resolutionDropdown;
    Ref<qs::Toggle> fullscreenToggle;
    Event<> OnClosed;

    /// Closes the journal instead, when that is open.
    void Toggle();
    // Does nothing when the menu is already closed, and OnClosed is then not raised.
    void ToggleOff();
    void OpenSettingsMenu(bool open);
    void OpenTipsMenu(bool open);
    void OpenCreditsMenu(bool open);

    void SetMusic(float value);
    void SetSound(float value);
    void SetSensitivity(float value);
    void SetCinematicOrbit(bool value);

    /// True switches the tips off.
    void SetTips(bool value);
    // Counts in the dropdown's options, which can hold one entry more than `resolutions`.
    void SetResolution(int index);
    void SetFullscreen(bool value);

    void Respawn();
    void ResetProfile();
    void LoginSpecialUser();
    void LogoutSpecialUser();
    void StaffSignedIn();
    void LoggedSpecialUserOut();
    void ExitApplication();
    void ReportIssue();

private:
    void OnCreate() override;
    void OnEnable() override;
    void ApplyVersionRule();
    void ShowSettings();
    void ApplyScreenMode();
    void SetOpen(bool open);
    // Replaces whatever the staff button did before.
    void SetStaffAction(void (UISettings::*action)());

    // Filled once in OnCreate; they respond only while the menu is open, so widgets added later
    // are not covered.
    std::vector<Ref<Widget>> selectables;
};

}  // namespace qs
