#pragma once

#include "engine/core/Component.h"

namespace qs {

/// Keeps an anchor at the hand without turning it.
class AnchorFollowHandBoneConstraint : public Component {
public:
    Ref<SceneObject> anchor;
    Ref<SceneObject> handbone;

private:
    void OnPhysicsStep() override { anchor->SetPosition(handbone->Position()); }
};

}  // namespace qs
