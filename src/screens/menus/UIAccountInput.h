#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace qs {

class Canvas;
class Text;

/// The form on which a member of staff signs in. It sits on the form's canvas.
class UIAccountInput : public Component {
public:
    Ref<Canvas> settingsCanvas;  ///< The menu page that the form leads back to.
    Ref<Text> signInError;
    std::string username;  ///< The e-mail address.
    std::string password;
    Event<> OnHidden;

    void InputUsername(const std::string& text) { username = text; }
    void InputEmail(const std::string& text) { InputUsername(text); }
    void InputPassword(const std::string& text) { password = text; }
    void SignIn();
    void DisplayErrorSignIn(const std::string& error);

    /// Hides the form and forgets the password.
    void DisableUI();

    /// The same, and closes the menu.
    void DisableUISettings();

private:
    void OnEnable() override;
};

/// The confirmation that replaces the player's profile with an empty one.
class UIResetProfile : public Component {
public:
    void ResetProfile();
};

}  // namespace qs
