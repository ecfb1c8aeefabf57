#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "player/actions/UICharacterActions.h"

namespace qs {

/// A new player's first steps: a name, a look, the tips. The scene joins each step's event to the next panel.
class UIOnboarding : public Component {
public:
    std::string usernameInput;
    Event<> OnValidUserName;
    Event<> OnInvalidUserName;
    Event<const std::string&> OnInvalidUserNameError;
    Event<> OnUserNameComplete;
    Event<> OnCustomisationComplete;
    Event<> OnOnboardingComplete;

    /// A kiosk skips all of it, with a random look.
    void EnableOnboarding();
    void UsernameInput(const std::string& name);
    void SubmitUserName();
    void LaunchCustomisation();
    void ShowTipsMenu();
    void EndOnboarding();

private:
    void ActionActivated(CharacterActionUITypes type);
    void RefuseName(const std::string& reason);

    bool submitting = false;
};

}  // namespace qs
