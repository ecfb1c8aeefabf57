#pragma once

#include "player/avatar/Player.h"

namespace qs {

struct Figure;

/// Adds what every peer needs: the items, the managers and the networked templates. Call it before anything
/// that shows an item's picture, and before the player's template is first built.
void BuildWorldManagers();

/// Places the finds, pickups, cars, balloon stands, video screens and the map. Call it once the grounds
/// stand.
void BuildWorldObjects();

/// On clients, after the HUD and the action bar: the fader, the reward pop-up, the panels and the sound.
void BuildWorldScreens();

/// Gives a client's copy of an avatar everything that it can hold.
void AddHeldItems(Player& player, const Figure& figure);

/// How many entries AddHeldItems gives an avatar. The server, which builds none, needs the count to know a
/// list of them from a forged one.
int HeldEntryCount();

}  // namespace qs
