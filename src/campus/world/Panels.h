#pragma once

#include <string>

#include "engine/ui/Ui.h"
#include "player/actions/UICharacterActions.h"

namespace qs {

class UICharacterActions;

/// A card on the right of the HUD, whose close button does what the action bar's own button does.
Ui AddSidePanel(Ui layer, std::string name, std::string title, std::string icon,
                void (UICharacterActions::*toggle)());

/// The website's events, and the list of its pages.
void BuildEventsPanel();

/// Where sticky notes are written and read.
void BuildStickyNotePanels();

void BuildRewardPopup();

}  // namespace qs
