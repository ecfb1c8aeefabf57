#pragma once

#include "engine/core/Component.h"
#include "engine/physics/TriggerListener.h"

namespace qs {

/// The layer of bodies that a moving platform carries.
constexpr int riderLayer = 10;

/// On a trigger above a moving platform: riders become its children for as long as they are inside.
/// Keep it unscaled.
class FollowMovingObject : public Component, public TriggerListener {
private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

/// Keeps its object where the target is.
class Follow : public Component {
public:
    Ref<SceneObject> target;
    std::string _tag;  ///< What to look for while there is no target.

private:
    void OnFrame() override;
};

/// Bobs and spins a prop.
class HoverAndRotate : public Component {
public:
    float yPositionApex = 0.5F;
    float rotateYSpeed = 5;  ///< Degrees a second.

private:
    void OnStart() override { restingHeight = object().LocalPosition().y; }
    void OnFrame() override;

    float restingHeight = 0;
    float elapsed = 0;
};

/// Circles its starting place at a metre's distance, once in pi seconds.
class Mover : public Component {
private:
    void OnStart() override { orig = object().Position(); }
    void OnFrame() override;

    Vector3 orig;
};

/// Marks a puff cloud.
class PoofSpawn : public Component {};

}  // namespace qs
