/*
 * Switches the player's camera off while a video is viewed and back on afterwards, telling its own
 * listeners and the HUD each time.
 */
#include "world/media/UIViewVideo.h"

#include "engine/render/Camera.h"
#include "player/avatar/Player.h"
#include "world/media/ViewVideo.h"

namespace qs {

void UIViewVideo::OnEnable() {
    Listen(ViewVideo::OnViewVideo, &UIViewVideo::ViewingVideo);
    Listen(Player::OnLocalPlayerConnected, &UIViewVideo::ExitViewingVideo);  // After a reconnection.
}

void UIViewVideo::ViewingVideo() {
    open = true;
    onInteractActive.Raise();
    Player::camera->SetEnabled(false);
    OnVideoOpen.Raise();
}

void UIViewVideo::ExitViewingVideo() {
    // A connection also calls this, so it does nothing unless a video is open.
    if (!std::exchange(open, false)) return;
    if (Player::camera) Player::camera->SetEnabled(true);
    onInteractInactive.Raise();
    OnVideoClose.Raise();
}

}  // namespace qs
