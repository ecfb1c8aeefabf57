/*
 * Swaps the pause canvases against the options canvas and closes the settings on resuming; Exit
 * resumes first, so no pause state is left behind when the player leaves the server.
 */
#include "screens/menus/UIPauseMenu.h"

#include "engine/ui/Canvas.h"
#include "foundation/network/QSNetworkManager.h"
#include "screens/menus/UISettings.h"

namespace qs {

void UIPauseMenu::SetPaused(bool paused) {
    isPaused = paused;
    if (!paused) canvasOptions->object().Get<UISettings>().ToggleOff();
    object().Get<Canvas>().SetEnabled(paused);
    canvasMenu->SetEnabled(paused);
    canvasOptions->SetEnabled(!paused);
}

void UIPauseMenu::Exit() {
    SetPaused(false);
    QSNetworkManager::singleton->Leave(
        {"You have left", "You have left the campus. Try again to come back.", "exit_to_app"});
}

}  // namespace qs
