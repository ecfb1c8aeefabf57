#pragma once

#include "player/input/InputController.h"

namespace qs {

/// Names an action of the set that the scene's components share, which is not the local player's own:
/// `{"General", "Look"}`. Enabling or disabling that action affects every user of it.
struct InputActionReference {
    std::string map;
    std::string action;

    /// Null for an empty reference; a wrong name throws.
    InputAction* Resolve() const {
        return action.empty() ? nullptr : &Service<InputController>().Asset().Map(map).Action(action);
    }
};

}  // namespace qs
