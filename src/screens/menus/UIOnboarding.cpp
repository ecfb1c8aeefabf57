/*
 * Leads a new player through choosing a name and then a look, raising an event as each step ends.
 * Typed names are checked as they change, but only SubmitUserName stores one; its success opens
 * the customisation, and closing that ends the step. Both name requests answer through callbacks,
 * so the typed text can change in between.
 */
#include "screens/menus/UIOnboarding.h"

#include "engine/core/Strings.h"
#include "foundation/account/AccountManager.h"
#include "foundation/network/QSNetworkManager.h"
#include "player/avatar/Player.h"
#include "screens/journal/UIJournal.h"
#include "screens/menus/UISettings.h"

namespace qs {

void UIOnboarding::EnableOnboarding() {
    if (!QSNetworkManager::kioskMode) return;
    UIJournal::Instance()->RandomiseCharacter("Quill Stoneby");
    EndOnboarding();
}

void UIOnboarding::UsernameInput(const std::string& name) {
    usernameInput = name;
    // Each change first withdraws the earlier approval, which returns only with a favourable
    // answer. Names of one or two characters are never sent.
    OnInvalidUserName.Raise();
    if (TextLength(name) <= 2) return;

    const auto answered = [this, name](int answer) {
        // A late answer says nothing about what has been typed since.
        if (name != usernameInput) return;
        if (answer == AccountManager::nameIsTaken) RefuseName("Username Unavailable");
        if (answer == AccountManager::nameIsFree || answer == AccountManager::nameIsOwn)
            OnValidUserName.Raise();
    };
    AccountManager::Instance()->CheckValidDisplayName(name, {*this, answered});
}

void UIOnboarding::RefuseName(const std::string& reason) {
    OnInvalidUserName.Raise();
    OnInvalidUserNameError.Raise(reason);
}

void UIOnboarding::SubmitUserName() {
    // Further submissions are ignored until the answer clears the flag, whether it succeeded or
    // not.
    if (std::exchange(submitting, true)) return;
    // The name is captured by value, so the journal receives what was submitted, even if the
    // player has typed on.
    const auto answered = [this, name = usernameInput](bool succeeded, const std::string& message) {
        submitting = false;
        if (!succeeded) return RefuseName(message);
        UIJournal::Instance()->SetUserName(name);
        LaunchCustomisation();
        OnUserNameComplete.Raise();
    };
    AccountManager::Instance()->SetDisplayName(usernameInput, {*this, answered});
}

void UIOnboarding::LaunchCustomisation() {
    UICharacterActions::Instance()->ToggleCustomisation();
    UICharacterActions::OnActionActivated.Join(*this, &UIOnboarding::ActionActivated);
}

void UIOnboarding::ActionActivated(CharacterActionUITypes type) {
    if (type != CharacterActionUITypes::None) return;
    // Leaving here makes the completion fire once per launch, not whenever a later action closes.
    UICharacterActions::OnActionActivated.Leave(*this);
    OnCustomisationComplete.Raise();
}

void UIOnboarding::ShowTipsMenu() {
    OnOnboardingComplete.Raise();
    UISettings::instance->Toggle();
    UISettings::instance->OpenTipsMenu(true);
}

void UIOnboarding::EndOnboarding() {
    Player::localPlayer->DeactivateMouseForGamepad();
    OnOnboardingComplete.Raise();
}

}  // namespace qs
