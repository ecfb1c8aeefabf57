#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vector2.h"
#include "engine/physics/TriggerListener.h"

namespace qs {

/// One of a pair of doors between parts of the campus. The screen goes black while the player is moved.
class TravelToScene : public Component {
public:
    Ref<TravelToScene> connectedTravelToScene;
    Event<> OnTravel;
    Event<> OnArrival;
    Ref<SceneObject> landingZone;
    Vector2 landingZoneRange;  ///< Along the world's x and z.
    std::string areaName;

    void Travel();
    void ArriveAtLocation();
    Vector3 GetPositionInRange() const;
};

/// Starts a travel when the local player walks into its trigger.
class TriggerTravelInstant : public Component, public TriggerListener {
public:
    Ref<TravelToScene> travelToScene;

private:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace qs
