/*
 * Opens a door when the first walker enters its triggers and closes it when the last has left.
 * Each DoorTrigger keeps its own list of bodies in range and reports changes to the DoorCtrl on
 * its parent, which adds up the lists. A trigger must therefore change its list before it reports.
 */
#include "world/floors/DoorCtrl.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "world/ambience/AudioManager.h"

namespace qs {
namespace {

/// A walker this far from a trigger has been teleported out of it.
constexpr float leavingDistance = 5;

/// Null unless the collider is a solid one of an avatar or an NPC.
RigidBody* WalkerOf(const Collider& collider) {
    RigidBody* body = collider.Body();
    if (!body || collider.IsTrigger()) return nullptr;
    return body->object().tag == "Player" || body->object().tag == "NPC" ? body : nullptr;
}

}  // namespace

void DoorCtrl::OnCreate() {
    for (DoorTrigger* trigger : object().FindAllInChildren<DoorTrigger>()) doorTriggers.emplace_back(trigger);
}

int DoorCtrl::enterCount() const {
    int count = 0;
    // A walker inside two triggers counts twice, so the door stays open while he passes from one
    // into the other.
    for (const DoorTrigger* trigger : doorTriggers) count += trigger ? trigger->rbCount() : 0;
    return count;
}

void DoorCtrl::ReceiveTriggerEnter(const std::string& objName, bool overrideLock) {
    // The newcomer is already counted, so 1 means that nobody was there before. A second walker
    // makes it 2 and does not replay the sound.
    if ((isLocked && !overrideLock) || enterCount() != 1) return;
    animCtrl->SetBool(objName == "Trigger_South" ? animOpen + "_reverse" : animOpen, true);
    PlaySound();
}

void DoorCtrl::ReceiveTriggerExit() {
    if (enterCount() != 0) return;
    // Which way the door was opened is not remembered, so both flags are cleared.
    animCtrl->SetBool(animOpen + "_reverse", false);
    animCtrl->SetBool(animOpen, false);
    PlaySound();
}

void DoorCtrl::PlaySound() {
    // A server has none.
    if (AudioManager* audio = AudioManager::Find())
        audio->PlayOneShot3DAttached("event:/WorldInteraction/DoorOpen", object());
}

void DoorTrigger::OnStart() {
    _doorCtrl = object().Parent() ? object().Parent()->Find<DoorCtrl>() : nullptr;
    if (!_doorCtrl) object().Destroy();
    southSide = object().name == "Trigger_North";
}

void DoorTrigger::OnTriggerEnter(Collider& other) {
    RigidBody* walker = WalkerOf(other);
    // A body with several solid colliders enters once for each, but is listed once.
    if (!walker || !_doorCtrl || std::ranges::count(rbsInRange, walker, &Ref<RigidBody>::Get) > 0) return;
    rbsInRange.emplace_back(walker);
    _doorCtrl->ReceiveTriggerEnter(object().name, southSide);
    if (!leavingWatch.IsRunning()) leavingWatch = Run(WatchLeaving());
}

void DoorTrigger::OnTriggerExit(Collider& other) {
    const RigidBody* walker = WalkerOf(other);
    if (walker && std::erase(rbsInRange, walker) > 0) ReceiveTriggerExitCall();
}

void DoorTrigger::ReceiveTriggerExitCall() { _doorCtrl->ReceiveTriggerExit(); }

Routine DoorTrigger::WatchLeaving() {
    // Catches walkers who were destroyed or teleported without an exit being reported. Several
    // found in one pass make a single report, and the watch ends once the list is empty.
    const auto hasLeft = [this](const RigidBody* body) {
        return !body || Distance(body->object().Position(), object().Position()) >= leavingDistance;
    };
    for (; !rbsInRange.empty(); co_await Seconds(1)) {
        if (std::erase_if(rbsInRange, hasLeft) > 0) ReceiveTriggerExitCall();
    }
}

}  // namespace qs
