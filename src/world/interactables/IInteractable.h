#pragma once

#include "player/camera/CursorManager.h"

namespace qs {

/// Anything that the local player can point at and use. Inherited beside Component.
class IInteractable {
public:
    virtual ~IInteractable() = default;

    /// Whether it can be used now, and which cursor to show over it.
    virtual bool ValidateInteractable(CursorInteractionTypes& cursorInteractionType) = 0;
    virtual void Interact() = 0;
    /// Where the avatar walks to.
    virtual SceneObject& GetObject() = 0;
    virtual float InteractionRadiusSqr() = 0;
};

}  // namespace qs
