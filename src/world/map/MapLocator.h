#pragma once

#include "engine/physics/TriggerListener.h"
#include "foundation/util/Singleton.h"

namespace qs {

class Animator;
class Collider;
class LookAtY;
class SpriteRenderer;
struct MapLocation;

/// The marker that stands on the chosen destination until the local player gets there.
class MapLocator : public Singleton<MapLocator>, public TriggerListener {
public:
    /// Also the animator's integer "State".
    enum class State { Idle, Showing, Reached };

    float inTriggerTime = 1;  ///< Seconds from the first touch to the arrival.
    Ref<Animator> animator;
    Ref<Collider> collider;
    Ref<SpriteRenderer> spriteRenderer;
    Ref<LookAtY> lookAtY;
    State state = State::Idle;

    void SetLocation(const MapLocation& location);

private:
    void OnEnable() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    Routine Locating();
    void SetState(State next);

    bool inTrigger = false;
};

}  // namespace qs
