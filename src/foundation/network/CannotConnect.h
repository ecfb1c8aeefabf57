#pragma once

#include "engine/core/Component.h"

namespace qs {

class Animator;
class CanvasGroup;
class Image;
class Text;

/// The overlay that follows a failed login or a lost connection, with a button to try again.
class CannotConnect : public Component {
public:
    Ref<CanvasGroup> canvasGroup;
    Ref<Animator> loadingDotsAnimator;  ///< With the triggers "Loading" and "NotLoading".
    int sceneIndex = 0;

    // What it says when the connection failed. A client that left on purpose says why instead.
    Ref<Text> titleText;
    Ref<Text> messageText;
    Ref<Image> icon;
    std::string failedTitle;
    std::string failedText;
    std::string failedIcon;

    /// Connects again; without a profile, starts again from the login.
    void LoadScene();

    /// Each takes over from the other.
    void FadeIn();
    void FadeOut();

private:
    void OnEnable() override;
    Routine FadeTo(float opacity);
    void TakeInput(bool takes);
    void SayWhy();
};

}  // namespace qs
