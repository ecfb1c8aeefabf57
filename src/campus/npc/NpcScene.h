#pragma once

#include "engine/ui/Ui.h"

namespace qs {

class UIQuestModalRewardIcon;

/// What every peer needs, once the grounds and the wardrobe stand: the NPCs' manager and templates, the
/// quests, the props and the navigation mesh.
void BuildNpcWorld();

/// On clients, after the HUD: the quest manager, the notices, the cards, the videos, the hint and the picker.
void BuildNpcScreens();

/// A reward's picture, with its XP or its equip button, as a new child of `parent`.
UIQuestModalRewardIcon& BuildRewardIcon(Ui parent);

}  // namespace qs
