/*
 * Keeps a hat clickable only on the local player's avatar: OnStart strips the hover and click
 * components, then itself, from others, and HatThrow hands the throw to the player.
 */
#include "player/avatar/Player.h"
#include "player/camera/Hoverable.h"
#include "player/effects/HatEffects.h"
#include "world/interactables/Interactable.h"

namespace qs {

bool HatThrowInteract::IsOwnHat() const {
    const auto* wearer = object().FindInParents<Player>();
    return wearer && wearer->IsLocalPlayer();
}

void HatThrowInteract::OnStart() {
    if (IsOwnHat()) return;
    object().Get<Hoverable>().Destroy();
    object().Get<Interactable_Event>().Destroy();
    Destroy();
}

void HatThrowInteract::HatThrow() {
    if (IsOwnHat()) Player::localPlayer->ThrowHat();
}

}  // namespace qs
