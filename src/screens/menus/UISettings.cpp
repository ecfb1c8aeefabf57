/*
 * Runs the settings menu: its pages, the stored preferences and the staff sign-in button. On
 * creation it loads the controls from the shared SettingsObject; afterwards each setter writes
 * that object and passes the value on to the audio, camera, tips or screen. Opening and closing go
 * through SetOpen, which keeps the overlay, UIManager and the widgets in step. The staff button
 * has one action at a time, exchanged as the account events arrive.
 */
#include "screens/menus/UISettings.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/device/Preferences.h"
#include "engine/device/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "foundation/account/AccountManager.h"
#include "foundation/network/QSNetworkManager.h"
#include "foundation/ui/UIErrorDisplay.h"
#include "foundation/ui/UIManager.h"
#include "foundation/util/Links.h"
#include "player/avatar/Player.h"
#include "player/camera/CameraRig.h"
#include "screens/journal/UIJournal.h"
#include "screens/tips/CreditsController.h"
#include "screens/tips/TipManager.h"
#include "world/ambience/AudioManager.h"

namespace qs {
namespace {

constexpr const char* versionPreference = "currentVer";

// Reads a width and a height around an 'x': "1280x720" gives (1280, 720). Text with another number
// of parts, or a part that is not an integer, gives no value.
std::optional<Vector2> ParseResolution(const std::string& text) {
    const std::vector<std::string> sides = Split(text, 'x');
    if (sides.size() != 2) return {};
    const auto width = ParseInt(sides[0]);
    const auto height = ParseInt(sides[1]);
    if (!width || !height) return {};
    return Vector2{float(*width), float(*height)};
}

}  // namespace

void UISettings::OnCreate() {
    instance = this;
    mainCanvas = object().Find<Canvas>();
    // Signing in is the default action; it must be set before the next line, which replaces it
    // when a member of staff is already signed in.
    SetStaffAction(&UISettings::LoginSpecialUser);
    if (AccountManager::staffUser) StaffSignedIn();

    // Widgets start out unresponsive and are gathered from inactive children too, so that SetOpen
    // can later switch those on hidden pages as well.
    for (Widget* widget : object().FindAllInChildren<Widget>(Inactive::Include)) {
        widget->interactable = false;
        selectables.emplace_back(widget);
    }
    // Has to run before ShowSettings, which copies the values that this may reset into the
    // controls.
    ApplyVersionRule();
    ShowSettings();
}

void UISettings::OnEnable() {
    Listen(AccountManager::OnAccountSuccess, &UISettings::StaffSignedIn);
    Listen(AccountManager::OnAccountSignOut, &UISettings::LoggedSpecialUserOut);
    Listen(Application::OnCloseRequested, &UISettings::ExitApplication);  // Which a kiosk refuses.
}

void UISettings::ApplyVersionRule() {
    // The first start under a different version puts both volumes back to full and turns the tips
    // on; later starts under that version keep the player's choices.
    if (Preferences::Text(versionPreference) == Application::version.Get()) return;
    Preferences::SetText(versionPreference, Application::version);
    settings().soundValue = settings().musicValue = 1;
    settings().tipsEnabled = false;
}

void UISettings::ShowSettings() {
    SettingsObject& chosen = settings();
    chosen.fullscreenEnabled = Screen::IsFullScreen();
    // With no stored choice, the present screen size is taken, in the same form as the listed
    // entries.
    if (chosen.resolution.empty())
        chosen.resolution = Format("{0}x{1}", int(Screen::Size().x), int(Screen::Size().y));

    soundSlider->SetValueSilently(chosen.soundValue);
    musicSlider->SetValueSilently(chosen.musicValue);
    fullscreenToggle->SetOnSilently(chosen.fullscreenEnabled);
    sensitivitySlider->SetValueSilently(chosen.sensitivityAdjustment);
    SetTips(chosen.tipsEnabled);

    // A size that is not in the list gets an entry after it, or the first size would seem to be in force.
    auto& options = resolutionDropdown->options;
    options.assign(resolutions.begin(), resolutions.end());
    // When nothing matches, the index equals the old length, which is just where push_back puts
    // the new entry: with the 13 listed sizes, an extra one gets index 13.
    const auto index = std::ranges::find(options, chosen.resolution) - options.begin();
    if (index == std::ssize(options)) options.push_back(chosen.resolution);
    resolutionDropdown->SetValueSilently(int(index));
}

// Pages

void UISettings::Toggle() {
    UIJournal& journal = *UIJournal::Instance();
    // With the journal open, the key closes that and leaves this menu as it was.
    if (journal.canvas->IsEnabled()) return journal.CustomisationInactive();
    SetOpen(!pauseCanvas->IsEnabled());
}

void UISettings::ToggleOff() { SetOpen(false); }

void UISettings::SetOpen(bool open) {
    // A repeated call stops here, so UIManager hears of each change once and OnClosed follows only
    // a real closing.
    if (pauseCanvas->IsEnabled() == open) return;
    pauseCanvas->SetEnabled(open);
    UIManager::InUI(open);
    for (const auto& widget : selectables) widget->interactable = open;
    if (open) return;

    // Closing each page also enables the main page again, so the menu next opens there and not on
    // the page last used. The account and reset canvases have no such function and are hidden
    // directly.
    OpenSettingsMenu(false);
    OpenTipsMenu(false);
    OpenCreditsMenu(false);
    accountCanvas->SetEnabled(false);
    resetCanvas->SetEnabled(false);
    OnClosed.Raise();
}

void UISettings::OpenSettingsMenu(bool open) {
    mainCanvas->SetEnabled(!open);
    settingsCanvas->SetEnabled(open);
}

void UISettings::OpenTipsMenu(bool open) {
    mainCanvas->SetEnabled(!open);
    TipManager::Instance()->ShowTipMenu(open);
}

void UISettings::OpenCreditsMenu(bool open) {
    mainCanvas->SetEnabled(!open);
    creditsCanvas->SetEnabled(open);
    if (open) CreditsController::Instance->RefreshPos();
}

// Settings

void UISettings::SetMusic(float value) {
    settings().musicValue = value;
    AudioManager::Instance()->SetMusicValue(value);
}

void UISettings::SetSound(float value) {
    settings().soundValue = value;
    AudioManager::Instance()->SetSoundValues(value);
}

void UISettings::SetSensitivity(float value) {
    settings().sensitivityAdjustment = value;
    CameraRig::instance->SetSensitivity(value);
}

void UISettings::SetCinematicOrbit(bool value) {
    settings().cinematicOrbit = value;
    CameraRig::instance->SetCinematicOrbit(value);
}

void UISettings::SetTips(bool value) {
    settings().tipsEnabled = value;
    TipManager::Instance()->disableTips = value;
    tipToggle->SetOnSilently(value);
}

void UISettings::SetResolution(int index) {
    const std::string& option = resolutionDropdown->options.at(std::size_t(index));
    // An entry that cannot be read as a size changes neither the stored choice nor the screen.
    if (!ParseResolution(option)) return;
    settings().resolution = option;
    ApplyScreenMode();
}

void UISettings::SetFullscreen(bool value) {
    settings().fullscreenEnabled = value;
    ApplyScreenMode();
}

void UISettings::ApplyScreenMode() {
    // If the stored text cannot be read, the present size is kept, so that the fullscreen choice
    // still takes effect.
    Screen::Resize(ParseResolution(settings().resolution).value_or(Screen::Size()),
                   settings().fullscreenEnabled);
}

// Actions

void UISettings::Respawn() {
    Player::localPlayer->Respawn(true);
    ToggleOff();
}

void UISettings::ResetProfile() { resetCanvas->SetEnabled(true); }

void UISettings::ExitApplication() {
    if (QSNetworkManager::kioskMode)
        return UIErrorDisplay::Instance()->ShowError("Quit disabled in Kiosk mode");
    Application::Quit();
}

void UISettings::ReportIssue() { OpenLink(AccountManager::titleSettings()->bugReportingURL); }

// Staff

void UISettings::SetStaffAction(void (UISettings::*action)()) {
    // Join adds a listener, so without the clearing one press would run both the sign-in and the
    // sign-out action.
    buttonStaffLogin->onClick.Clear();
    buttonStaffLogin->onClick.Join(*this, action);
}

void UISettings::LoginSpecialUser() {
    resetCanvas->SetEnabled(false);
    mainCanvas->SetEnabled(false);
    accountCanvas->SetEnabled(true);
}

void UISettings::StaffSignedIn() {
    SetStaffAction(&UISettings::LogoutSpecialUser);
    buttonTextStaffSignedIn->text = "SIGN OUT";
}

void UISettings::LogoutSpecialUser() {
    // Blocks further presses while the sign-out is under way; LoggedSpecialUserOut enables the
    // button again when the account reports it done.
    buttonStaffLogin->interactable = false;
    SetStaffAction(&UISettings::LoginSpecialUser);
    AccountManager::Instance()->SignOut();
}

void UISettings::LoggedSpecialUserOut() {
    buttonStaffLogin->interactable = true;
    buttonTextStaffSignedIn->text = "SIGN IN";
    ToggleOff();
}

}  // namespace qs
