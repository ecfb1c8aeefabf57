/*
 * Passes the sign-in form to the AccountManager and reacts to the outcome. An error comes back
 * through the callback and is shown on the form, while success arrives as an event that closes
 * both the form and the settings. UIResetProfile logs who is playing and resets the local profile.
 */
#include "screens/menus/UIAccountInput.h"

#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "foundation/account/AccountManager.h"
#include "screens/LocalProfile.h"
#include "screens/menus/UISettings.h"

namespace qs {

void UIAccountInput::OnEnable() {
    Listen(AccountManager::OnAccountSuccess, &UIAccountInput::DisableUISettings);
}

void UIAccountInput::SignIn() {
    Log::Info("UI Sign In");
    AccountManager::Instance()->SignIn(username, password, {*this, &UIAccountInput::DisplayErrorSignIn});
}

void UIAccountInput::DisplayErrorSignIn(const std::string& error) {
    signInError->text = error;
    signInError->object().SetActive(true);
}

void UIAccountInput::DisableUI() {
    object().Get<Canvas>().SetEnabled(false);
    settingsCanvas->SetEnabled(true);
    // Hides an old error so it is not there when the form opens again. The password is dropped as
    // well, while the username stays.
    signInError->object().SetActive(false);
    password.clear();
    OnHidden.Raise();
}

void UIAccountInput::DisableUISettings() {
    // The form goes first because DisableUI turns the settings canvas back on.
    DisableUI();
    UISettings::instance->ToggleOff();
}

void UIResetProfile::ResetProfile() {
    Log::Info("Player is {0}", std::string(LocalProfile()->nickname));
    Log::Info("Player is {}", Player::localPlayer->object().name);
    Player::localUserProfile->ResetProfile();
}

}  // namespace qs
