#pragma once

#include "npc/registry/NPCManager.h"

namespace qs {

/// Registers the person, the duck, the goose and the ghost with the network, and names them to the manager.
void RegisterNpcTemplates(NPCManager& manager);

}  // namespace qs
