#pragma once

#include "player/camera/CursorManager.h"

namespace qs {

/// An add-on beside an interactable that changes its cursor, and gates or extends its use. Every profile
/// load resets it.
class InteractiveCustom : public Component {
public:
    CursorInteractionTypes overrideCursorInteraction = CursorInteractionTypes::Default;

    /// True when the use is complete.
    virtual bool Interact() = 0;
    void DoInteract() { Interact(); }

protected:
    virtual void ResetInteraction() = 0;
    void OnEnable() override;
};

}  // namespace qs
