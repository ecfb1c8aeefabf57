#pragma once

#include "world/interactables/Interactable.h"

namespace qs {

/// A free coffee: a sticker for whoever gets to it first, after which it is gone for everyone.
class Interactable_OpenDayCoffee : public NetworkedInteractable {
public:
    bool claimed = false;  ///< By this client.

    void Interact() override;
};

}  // namespace qs
