#pragma once

#include "engine/core/Component.h"
#include "engine/render/Material.h"

namespace qs {

class ConstantForce;

/// Adds a light, wandering wind to a balloon's lift.
class BalloonWind : public Component {
public:
    Ref<ConstantForce> constantForce;
    Vector3 originalForce;
    float multiplier = 0.01F;
    int frameskip = 10;  ///< Physics steps for which each gust holds.
    int currentSkip = 0;

private:
    void OnPhysicsStep() override;
};

/// On a rope's mesh: stretches it to the balloon.
class BalloonPosition : public Component {
public:
    Ref<SceneObject> balloonPosition;
    MaterialPtr ropeMaterial;

private:
    void OnCreate() override;
    void OnLateFrame() override;
};

/// Keeps its object turned a little way from one object's rotation towards another's.
class FloatBalloonUpwards : public Component {
public:
    float floatForce = 0;
    Ref<SceneObject> from;
    Ref<SceneObject> to;

private:
    void OnPhysicsStep() override;
};

}  // namespace qs
