/*
 * Fades the overlay out at the start; LoadGame fades it in, loads the scene, fades it out again
 * and destroys it.
 */
#include "foundation/services/LoadingScreen.h"

#include "engine/core/Application.h"
#include "engine/core/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

namespace qs {

void LoadingScreen::OnStart() { Run(Fade(1, 0)); }

void LoadingScreen::LoadGame() {
    if (loading.IsRunning()) return;
    // An opening fade that is still running would go on writing the same opacity as the new one.
    StopAllRoutines();
    loading = Run(Load());
}

void LoadingScreen::QuitGame() { Application::Quit(); }

Routine LoadingScreen::Load() {
    co_await Fade(0, 1);
    Service<Scene>().Load("Headless");
    co_await Until([] { return !Service<Scene>().IsLoading(); });
    loadingText->object().SetActive(false);
    co_await Fade(1, 0);
    canvasGroup->object().Parent()->Destroy();
}

Routine LoadingScreen::Fade(float from, float to) {
    // Pointer input is blocked or released as the fade begins, not when it ends.
    canvasGroup->blocksPointer = to > from;
    return TweenValue(from, to, {.seconds = 1}, [this](float opacity) { canvasGroup->alpha = opacity; });
}

}  // namespace qs
