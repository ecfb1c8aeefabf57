#pragma once

#include "engine/core/Component.h"

namespace qs {

class RigidBody;
class SkeletonConnections;

/// Throws a stand-in for the avatar's hat into the air, and lets it glide back onto the head.
class ThrowHat : public Component {
public:
    Ref<SkeletonConnections> skeletonConnections;
    Ref<RigidBody> hat;  ///< Hidden between throws. Its parent is where it returns to, close to the head.

    void ActivateHat();
    /// Does nothing while the hat is still in the air.
    void ThrowThatHat();

private:
    void OnDestroy() override;
    Routine Throw();
    void ShowWornHat(bool shown);

    RoutineHandle flight;
};

/// On the clickable hat of an avatar. Only a player's own hat stays clickable.
class HatThrowInteract : public Component {
public:
    void HatThrow();

private:
    void OnStart() override;
    bool IsOwnHat() const;
};

/// Spins its object about its own forward axis.
class RotatePropellerHat : public Component {
public:
    float rotateSpeed = 2;  ///< Degrees a second.

private:
    void OnFrame() override;
};

}  // namespace qs
