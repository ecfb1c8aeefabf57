#pragma once

#include "campus/figure/Figure.h"
#include "player/avatar/Player.h"

namespace qs {

/// Registers the networked template "Player".
void RegisterPlayerTemplate();

/// Adds the main camera with its orbit and quest cameras, and the cursors.
void BuildPlayerView();

/// Adds the action bar, the emote panel and, on phones, the touch controls. The bar's buttons are named
/// "Journal", "Chat", "Camera", "Map" and "Events".
void BuildPlayerHud();

}  // namespace qs
