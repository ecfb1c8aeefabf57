#include "campus/figure/Dressers.h"
#include "campus/grounds/Models.h"
#include "campus/grounds/Places.h"
#include "campus/screens/Screens.h"
#include "engine/physics/Collider.h"
#include "engine/render/Light.h"
#include "foundation/network/QSNetworkManager.h"
#include "foundation/services/TravelToScene.h"
#include "player/avatar/AvatarPoseLimit.h"
#include "world/ambience/AmbeinceZoneController.h"
#include "world/ambience/TimedComponents.h"
#include "world/interactables/DungeonSpawn.h"

namespace qs {
namespace {

/// Travellers land far enough in front of it not to set off again.
TravelToScene& AddTravelPoint(SceneObject& parent, const std::string& areaName, Spot spot,
                              float landingDistance) {
    SceneObject& object = parent.AddChild(areaName + " Travel Point", spot.position);
    object.SetLocalRotation(spot.ToPose().rotation);
    auto& point = object.Add<TravelToScene>();
    point.areaName = areaName;
    point.landingZone = object.AddChild("Landing Zone", {0, 0.3F, landingDistance});
    point.landingZoneRange = {1.5F, 1.5F};
    point.landingZone->Add<ArrivalPlace>().radius = (point.landingZoneRange * 0.5F).Length();
    return point;
}

/// One asks at the upper end, and simply walks through the portal at the lower. The server knows only where
/// they land.
void Pair(TravelToScene& upper, TravelToScene& lower) {
    upper.connectedTravelToScene = lower;
    lower.connectedTravelToScene = upper;
    if (QSNetworkManager::dedicatedServer) return;
    AddTravelPrompt(upper);
    AddZone(lower.object(), "Portal", {}, {2.4F, 2.8F, 0.8F}).Add<TriggerTravelInstant>().travelToScene =
        lower;
}

SceneObject& AddZoneOver(SceneObject& parent, const plan::Place& place, float margin) {
    return AddZone(parent, Format("{} Zone", place.name), place.centre,
                   {place.size.x + margin, 6, place.size.y + margin});
}

}  // namespace

SceneObject& AddZone(SceneObject& parent, std::string name, Vector3 foot, Vector3 size) {
    SceneObject& zone = parent.AddChild(std::move(name), foot);
    zone.SetLayer(ignoreRaysLayer);
    zone.Add<BoxCollider>(size, Vector3::up * size.y / 2).SetTrigger(true);
    return zone;
}

void PlaceZones(SceneObject* undergroundLooks, SceneObject& root) {
    Pair(AddTravelPoint(root, plan::clockSquare.name, well, 4.2F),
         AddTravelPoint(root, plan::dungeon.name, dungeonExit, 5));
    Pair(AddTravelPoint(root, "Arena Gate", arenaGate, 4.2F),
         AddTravelPoint(root, plan::arena.name, arenaExit, 7));
    // A fall ends above the dungeon's centre, where its recovery point stands.
    root.AddChild("Fall Landing", plan::dungeon.centre + Vector3::up * DungeonSpawn::landingHeight)
        .Add<ArrivalPlace>();
    if (!undergroundLooks) return;

    root.AddChild("Ambience").Add<AmbeinceZoneController>();
    AddZoneOver(root, plan::grotto, -7).Add<GrottoAmbeinceController>();
    AddZoneOver(root, plan::arena, 4).Add<ArenaAmbienceController>();
    SceneObject& dungeon = AddZoneOver(root, plan::dungeon, 2);
    dungeon.Add<DungeonAmbeinceController>();
    dungeon.Add<DungeonSpawn>().wardrobeItem = &WardrobePiece("crown");

    for (const Vector3 place : TorchPlaces()) {
        SceneObject& flame = undergroundLooks->AddChild("Flame", place + Vector3::up * 2);
        auto& flicker = flame.Add<LightFlicker>();
        flicker.light = flame.Add<Light>();
        flicker.light->range = 9;
        flicker.intensity = 0.9F;
    }
}

}  // namespace qs
