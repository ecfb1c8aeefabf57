#pragma once

#include "campus/figure/Figure.h"

namespace qs {

class DashTrails;
class Level_Up_XP_Controller;
class Player;

// Each adds its objects below the player's, and fills the player's fields for them.

/// The ring with its arrow, the shadow, and the dust and leaves that feet stir up.
void AddGroundEffects(Player& player);
void AddPuffCloud(Player& player);
void AddPortal(Player& player);
DashTrails& AddDashEffects(Player& player);
Level_Up_XP_Controller& AddLevelUpEffects(Player& player);
/// Gives the object that is clicked to throw the hat.
SceneObject& AddHatThrow(Player& player, const Figure& figure);
/// The sounds of the emotes, and the emoji that pops up and bobs with the hand.
void AddEmoteEffects(Player& player, const Figure& figure);

}  // namespace qs
