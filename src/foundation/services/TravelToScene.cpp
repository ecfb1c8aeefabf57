#include "foundation/services/TravelToScene.h"

#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "player/avatar/Player.h"
#include "world/ambience/FadeIn.h"

namespace qs {

void TravelToScene::Travel() {
    Log::Info("Travelling from {}", areaName);
    OnTravel.Raise();
    // Both steps belong to the traveller, so a lost connection ends the trip.
    Player& player = *Player::localPlayer.Get();
    player.ControllerDisabled(true, true);
    const auto arrive = [&player, there = connectedTravelToScene] {
        there->ArriveAtLocation();
        FadeIn::Instance()->SetFade(true, Colour::black,
                                    {player, [&player] { player.ControllerDisabled(false, true); }});
    };
    FadeIn::Instance()->SetFade(false, Colour::black, {player, arrive});
}

void TravelToScene::ArriveAtLocation() {
    Log::Info("Travelled to {}", areaName);
    Player::localPlayer->TransportPlayer(GetPositionInRange());
    OnArrival.Raise();
}

Vector3 TravelToScene::GetPositionInRange() const {
    const float z = Random::Float(-0.5F, 0.5F) * landingZoneRange.y;
    const float x = Random::Float(-0.5F, 0.5F) * landingZoneRange.x;
    return landingZone->Position() + Vector3{x, 0, z};
}

void TriggerTravelInstant::OnTriggerEnter(Collider& other) {
    const Ref<Player> player = Player::localPlayer.Get();
    // An avatar has more than one collider; the first to touch locks the controller and starts the trip.
    if (player && other.Body() && &other.Body()->object() == &player->object() && !player->controllerDisabled)
        travelToScene->Travel();
}

}  // namespace qs
