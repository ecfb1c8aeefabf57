#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/physics/TriggerListener.h"

namespace qs {

class Animator;
class Collider;
class RigidBody;

class DoorTrigger;

/// An automatic door. It needs two children with a trigger and a DoorTrigger each, named "Trigger_North"
/// and "Trigger_South". Each peer runs its own doors.
class DoorCtrl : public Component {
public:
    bool isLocked = false;  ///< Then it opens only from the north.
    Ref<Animator> animCtrl;
    /// The animator's bool for a walker from the north; with "_reverse" added, for one from the south.
    std::string animOpen;

    int enterCount() const;
    void ReceiveTriggerEnter(const std::string& objName, bool overrideLock);
    void ReceiveTriggerExit();

private:
    void OnCreate() override;
    void PlaySound();

    std::vector<Ref<DoorTrigger>> doorTriggers;
};

/// One side of a door. It counts bodies tagged "Player" or "NPC" that have a solid collider.
class DoorTrigger : public Component, public TriggerListener {
public:
    int rbCount() const { return int(rbsInRange.size()); }
    void ReceiveTriggerExitCall();

private:
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    Routine WatchLeaving();

    std::vector<Ref<RigidBody>> rbsInRange;
    Ref<DoorCtrl> _doorCtrl;
    bool southSide = false;  ///< Whether it overrides the lock.
    RoutineHandle leavingWatch;
};

}  // namespace qs
