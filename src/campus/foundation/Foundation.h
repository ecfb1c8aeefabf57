#pragma once

#include "engine/ui/Ui.h"

namespace qs {

/// The network, account and player managers. First in the scene, so that they start first.
void BuildManagers();

/// The intro with its queue notice, the cannot-connect overlay, the toast, and the XP effects.
void BuildFoundationScreens();

/// The college's mark over its name, for a dark ground.
void AddLogo(Ui parent);

}  // namespace qs
