/*
 * Places the two buildings on a site, hangs their doors and cuts away whatever would hide the
 * player indoors. Solids are placed for every site, but doors, floor volumes and the cutting away
 * are set up only where the site has looks. From then on events drive it: HideFloors reports the
 * set of floors, and one handler per building works out from it which looks are shown and which
 * solids the pointer and camera ignore.
 */
#include <array>

#include "campus/grounds/BuildingModel.h"
#include "campus/grounds/Places.h"
#include "engine/animation/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "world/floors/DoorCtrl.h"
#include "world/floors/HideFloors.h"

namespace qs {
namespace {

constexpr BuildingStyle styleA{plan::buildingA, "A", Colour::Hex(0xF6C39B), palette::tile, 1};
constexpr BuildingStyle styleB{plan::buildingB, "B", Colour::Hex(0xC5E1EE), Colour::Hex(0x4673B8), -1};

// The conditions leave one state for each pair of values: "Open" wins when both are true,
// "Open_reverse" counts only without it, and neither means shut. The leaves turn opposite ways
// because their hinges are on opposite sides. The clips find them by the names that AddDoor gives.
AnimatorControllerPtr DoorController() {
    const auto swing = [](float degrees) {
        return AnimationClip::Loop(1)
            .Turn("West Leaf", Vector3{0, degrees, 0})
            .Turn("East Leaf", Vector3{0, -degrees, 0});
    };
    constexpr TransitionTiming timing{.fade = 0.35F};
    auto controller = std::make_shared<AnimatorController>();
    controller->State("Shut", swing(0)).State("Inwards", swing(95)).State("Outwards", swing(-95));
    controller->FromAny("Inwards", {When::True("Open")}, timing);
    controller->FromAny("Outwards", {When::True("Open_reverse"), When::False("Open")}, timing);
    controller->FromAny("Shut", {When::False("Open"), When::False("Open_reverse")}, timing);
    return controller;
}

/// Hinged at the origin, and reaching along x to one side.
MeshPtr DoorLeaf(Colour colour, float side) {
    constexpr Vector2 size{BuildingModel::doorSize.x / 2 - 0.06F, BuildingModel::doorSize.y - 0.06F};
    MeshBuilder mesh;
    mesh.Push({side * size.x / 2, 0, 0}).Paint(colour).Block({size.x, size.y, 0.08F}, 0.02F);
    // Measured from the middle of the leaf, which puts the handle near the free edge, 1.09 from
    // the hinge. It is thicker than the leaf, so it shows on both sides.
    mesh.Paint(palette::gold).At({side * (size.x / 2 - 0.15F), 0.7F, 0}).Block({0.06F, 0.3F, 0.18F});
    return mesh.Paint(palette::glass)
        .NightGlow()
        .At({0, 1.15F, 0})
        .Block({size.x - 0.4F, 0.95F, 0.1F})
        .Pop()
        .Build();
}

/// Returns its two leaves.
std::array<Ref<SceneObject>, 2> AddDoor(SceneObject& parent, const BuildingStyle& style) {
    static const AnimatorControllerPtr controller = DoorController();
    // Hinges at -1.25 and 1.25 with leaves 1.24 wide leave a gap of 0.02 where the leaves meet.
    constexpr float hinge = BuildingModel::doorSize.x / 2 - 0.05F;
    SceneObject& door = parent.AddChild("Door", style.Entrance());
    SceneObject& west = door.AddChild("West Leaf", {-hinge, 0, 0});
    west.Add<MeshRenderer>(DoorLeaf(style.roof, 1));
    SceneObject& east = door.AddChild("East Leaf", {hinge, 0, 0});
    east.Add<MeshRenderer>(DoorLeaf(style.roof, -1));
    auto& control = door.Add<DoorCtrl>();
    control.animCtrl = door.Add<Animator>(controller);
    control.animOpen = "Open";
    // The two zones meet at the plane of the door: this one reaches 2.8 out from it, the other 2.2
    // the opposite way.
    AddZone(door, "Trigger_North", {0, 0, 1.4F}, {3.2F, 2, 2.8F}).Add<DoorTrigger>();
    AddZone(door, "Trigger_South", {0, 0, -1.1F}, {3.2F, 2, 2.2F}).Add<DoorTrigger>();
    return {west, east};
}

/// What has been cut away still blocks an avatar, but no longer the pointer or the camera.
void SetCutAway(SceneObject& solids, bool cutAway) {
    // Changes only the layer and leaves the objects active, which is why they go on blocking.
    solids.SetLayerWithChildren(cutAway ? ignoreRaysLayer : defaultLayer);
}

/// The sites of one storey's parts.
struct StoreySites {
    Site floor;
    Site wallTops;
    Site furniture;
};

StoreySites PlaceStorey(const Site& site, const BuildingModel::Storey& storey) {
    const StoreySites sites{site.Child("Floor"), site.Child("Wall Tops"), site.Child("Furniture")};
    storey.floor.Place(sites.floor);
    storey.wallTops.Place(sites.wallTops);
    storey.furniture.Place(sites.furniture);
    return sites;
}

/// The two volumes overlap only for an avatar half way up the stairs; a jump downstairs reaches no higher.
HideFloors& AddFloorVolume(const StoreySites& sites, const BuildingStyle& style, MeshPtr wallMesh,
                           Floor floor, bool upper) {
    const Vector3 level = style.place.centre.WithY(upper ? plan::upperFloor : 0);
    // The wall mesh starts at its own floor, so the storey's height is supplied here. halfWall
    // must match the height at which the model splits the solid walls, or the drawn and the solid
    // edges would part.
    auto& walls =
        AddScenery(*sites.floor.looks, "Walls", std::move(wallMesh), level).object().Add<HideWalls>();
    walls.fullWall = BuildingModel::wallHeight + 1;
    walls.halfWall = BuildingModel::loweredWallHeight;

    const Vector3 size{style.place.size.x - 0.4F, upper ? 3.2F : 1.95F, style.place.size.y - 0.4F};
    auto& volume = AddZone(sites.floor.solids.Root(), "Floor Volume", level.WithY(upper ? 3 : 0), size)
                       .Add<HideFloors>();
    volume.floor = floor;
    volume._wallReference = walls;
    return volume;
}

void PlaceBuilding(const Site& site, const BuildingStyle& style, const BuildingModel& model, Floor ground,
                   Floor upstairs) {
    const Site upperSite = site.Child("Upper Storey");
    const Site attic = site.Child("Attic");
    const Site roof = attic.Child("Roof");
    const StoreySites lower = PlaceStorey(site.Child("Ground Storey"), model.storeys[0]);
    const StoreySites upper = PlaceStorey(upperSite, model.storeys[1]);
    const Site porch = site.Child("Porch");
    model.doorFrame.Place(porch);
    model.roof.Place(roof);
    // Without looks there is nothing to show or hide, and the code below would dereference a null.
    if (!site.looks) return;

    const std::array leaves = AddDoor(*site.looks, style);
    // The roof is hidden through one object for each floor, since two flips of the same would cancel out.
    AddFloorVolume(lower, style, model.storeys[0].walls, ground, false).hide = {attic.looks};
    AddFloorVolume(upper, style, model.storeys[1].walls, upstairs, true).hide = {roof.looks};

    // The upper storey's furniture is not drawn while the player is on any other floor.
    auto& onUpperFloor = site.looks->Root().Add<EnableOnFloor>();
    onUpperFloor.floorsRequired = {upstairs};
    // The sites are captured by copy, because the locals are gone by the time the event is raised.
    onUpperFloor.OnFloorEntered.Join(*site.looks, [=] { upper.furniture.looks->SetActive(true); });
    onUpperFloor.OnFloorExited.Join(*site.looks, [=] { upper.furniture.looks->SetActive(false); });

    HideFloors::OnFloorsUpdated.Join(*site.looks, [=](const Floors& floors) {
        const bool below = std::ranges::count(floors, ground) > 0;
        const bool above = std::ranges::count(floors, upstairs) > 0;
        // On the ground floor alone the upper storey disappears. It stays for a player upstairs,
        // for one on the stairs who counts as on both floors, and for one outside who is on
        // neither.
        upperSite.looks->SetActive(above || !below);
        SetCutAway(upperSite.solids, below && !above);
        SetCutAway(lower.wallTops.solids, below);
        // Must follow the call for upperSite, which sets the layer of all its children, these wall
        // tops included. The other way round, a player upstairs would get them back on the default
        // layer.
        SetCutAway(upper.wallTops.solids, below || above);
        SetCutAway(roof.solids, below || above);
        // They would stand full height among the lowered walls, between the camera and an avatar just inside.
        porch.looks->SetActive(!below && !above);
        for (const Ref<SceneObject>& leaf : leaves) {
            if (leaf) leaf->SetActive(!below && !above);
        }
    });
}

}  // namespace

// The models are built on the first call and kept, so placing the buildings on another site reuses
// them.
void PlaceBuildings(const Site& site) {
    static const BuildingModel modelA(styleA);
    static const BuildingModel modelB(styleB);
    PlaceBuilding(site.Child("Building A"), styleA, modelA, Floor::A1, Floor::A2);
    PlaceBuilding(site.Child("Building B"), styleB, modelB, Floor::B1, Floor::B2);
}

}  // namespace qs
