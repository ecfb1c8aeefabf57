/*
 * Runs one trip to a destination at a time. `SetLocation` moves the marker and starts `Locating`,
 * which shows it, waits for the trigger callbacks to set `inTrigger`, and then puts everything
 * away again.
 */
#include "world/map/MapLocator.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/account/TitleSettings.h"
#include "player/avatar/Player.h"
#include "player/camera/LookAtY.h"
#include "world/LocalPlayer.h"

namespace qs {

void MapLocator::OnEnable() {
    // After a reconnection the new avatar's ring has yet to hear of the marker.
    Listen(Player::OnLocalPlayerConnected, [this](Player& player) {
        if (state == State::Showing) player.EnableQuestLocation(&object(), false);
    });
}

void MapLocator::SetLocation(const MapLocation& location) {
    spriteRenderer->colour = location.locationBGColour;
    collider->SetEnabled(false);  // So that a player who already stands there enters it anew.
    object().SetPosition(location.locationPosition);
    // An earlier trip may still be waiting, and its ending would switch off the marker that now
    // serves the new one.
    StopAllRoutines();
    Run(Locating());
}

Routine MapLocator::Locating() {
    lookAtY->SetEnabled(true);
    Player::localPlayer->EnableQuestLocation(&object(), false);
    SetState(State::Showing);
    // Cleared before the collider comes on, so that a fresh entry isn't wiped out.
    inTrigger = false;
    collider->SetEnabled(true);
    co_await NextFrame();

    co_await Until([this] { return inTrigger; });
    // Leaving during this wait doesn't cancel the arrival, since `inTrigger` isn't read again.
    co_await Seconds(inTriggerTime);
    SetState(State::Reached);
    // Holds `Reached` for a frame; otherwise `Idle` would overwrite it in the animator at once.
    co_await NextFrame();

    collider->SetEnabled(false);
    inTrigger = false;
    SetState(State::Idle);
    // The player may have disconnected during the waits above.
    if (Player::localPlayer) Player::localPlayer->DisableQuestLocation(&object());
    lookAtY->SetEnabled(false);
}

void MapLocator::SetState(State next) {
    state = next;
    animator->SetInteger("State", int(next));
}

void MapLocator::OnTriggerEnter(Collider& other) {
    if (IsLocalPlayers(other)) inTrigger = true;
}

void MapLocator::OnTriggerExit(Collider& other) {
    if (IsLocalPlayers(other)) inTrigger = false;
}

}  // namespace qs
