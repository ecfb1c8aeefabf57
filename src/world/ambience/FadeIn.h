#pragma once

#include "engine/core/Colour.h"
#include "foundation/util/Singleton.h"

namespace qs {

class CanvasGroup;
class Image;

/// The layer over the whole screen. It starts covered, and each fade takes a second.
class FadeIn : public Singleton<FadeIn> {
public:
    Ref<CanvasGroup> canvasGroup;
    Ref<Image> image;
    float fade = 1;

    /// Clears the screen from the colour when `clears`, else covers it. Replaces a running fade.
    void SetFade(bool clears, Colour colour, Callback<> onComplete = {});

private:
    void OnCreate() override;
    void OnFrame() override;
    void SetTakesInput(bool takesInput);

    bool fadeIn = false;
    Callback<> fadeComplete;
};

}  // namespace qs
