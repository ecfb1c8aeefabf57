/*
 * Models pot plants, sticky notes and free coffees and puts together the objects that carry them.
 * Plants and notes are registered as network templates, so their builders run when the network
 * makes one; the coffees are built directly on both the server and the clients. The builders put
 * the networked components first and what is only seen or clicked later, which a dedicated server
 * skips for notes and coffees. BuildPickups ends with the points and the spawner for the plants,
 * on a dedicated server alone, so the clients get their plants over the network.
 */
#include "campus/world/Pickups.h"

#include "campus/GroundPlan.h"
#include "campus/world/Effects.h"
#include "campus/world/ItemModels.h"
#include "campus/world/Paints.h"
#include "campus/world/Props.h"
#include "engine/net/NetworkTransform.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/network/QSNetworkManager.h"
#include "foundation/network/RoleSwitches.h"
#include "foundation/profile/Faction.h"
#include "player/avatar/CarriedPoseLimit.h"
#include "player/scenery/SceneryMotion.h"
#include "world/floors/SameFloorVisibility.h"
#include "world/interactables/Interactable.h"
#include "world/interactables/Interactable_OpenDayCoffee.h"
#include "world/interactables/Interactable_PotPlant.h"
#include "world/interactables/InteractiveCustoms.h"
#include "world/interactables/PickupSpawner.h"
#include "world/sticky_notes/StickyNoteManager.h"

namespace qs {
namespace {

using namespace paints;

// The registration and the spawner's config must use the same name, so both take it from here.
constexpr const char* potPlantTemplate = "Pot plant";

// The leaves lean 18 and 42 degrees in turn. Seven is odd, so the last leaf and the first, which
// are neighbours, both lean 18.
void Fern(MeshBuilder& mesh) {
    mesh.Around(7, [&](int index) {
        mesh.Paint(leaf, lime)
            .At({0, 0.2F, 0.02F}, {index % 2 ? 42.0F : 18.0F, 0, 0})
            .Plate({{0, 0}, {0.07F, 0.24F}, {0, 0.42F}, {-0.07F, 0.24F}}, 0.012F);
    });
}

void Cactus(MeshBuilder& mesh) {
    mesh.Paint(teal.Shaded(0.8F), teal).At({0, 0.38F, 0}).Capsule(0.07F, 0.4F);
    mesh.Mirrored([&](int side) {
        // The two arms leave the trunk at different heights, 0.39 and 0.33, and each tip ends 0.13
        // above its elbow, at 0.52 and 0.46.
        const float elbow = side ? 0.33F : 0.39F;
        mesh.Tube({{0, elbow, 0}, {0.12F, elbow + 0.01F, 0}, {0.135F, elbow + 0.13F, 0}}, 0.035F);
    });
    mesh.Paint(pink).At({0, 0.59F, 0}).Ico(0.04F, 0);
}

void Flowers(MeshBuilder& mesh) {
    mesh.Paint(leaf).At({0, 0.25F, 0}).Ico(0.11F, 0, 0.2F);
    mesh.Around(4, [&](int index) {
        // Stem, petals and heart all take this point, so they stay joined if it moves. Even
        // flowers stand at 0.46 and odd ones at 0.53.
        const Vector3 head{0, 0.46F + 0.07F * float(index % 2), 0.1F};
        mesh.Paint(leaf).Tube({{0, 0.2F, 0}, head}, 0.01F, 4);
        mesh.Paint(index % 2 ? cream : pink)
            .At(head, {-45, 0, 0})
            .Plate(StarOutline(6, 0.085F, 0.05F), 0.014F);
        mesh.Paint(gold).At(head).Ico(0.03F, 0);
    });
}

// The plant is drawn into the same builder as the pot, so that the two become one mesh. The
// plant's function has to start its shapes at about the height of the soil, since nothing moves
// them up for it.
MeshPtr Potted(Colour glaze, void (*plant)(MeshBuilder&)) {
    MeshBuilder mesh;
    mesh.Paint(glaze.Shaded(0.85F), glaze)
        .Cone(0.1F, 0.17F, 10, 0.135F)
        .At({0, 0.16F, 0})
        .Cylinder(0.15F, 0.05F, 10, 0.01F);
    // The rim spans 0.16 to 0.21; the soil lies 0.003 above it, so that the two faces don't
    // flicker through each other.
    mesh.Paint(bark).At({0, 0.213F, 0}).Disc(0.125F, 10);
    plant(mesh);
    return mesh.Build();
}

void BuildPotPlant(SceneObject& root) {
    // Built at the first call and shared by every plant after it. The order here becomes the index
    // in the plant's list: 0 fern, 1 cactus, 2 flowers.
    static const std::array varieties{Potted(coral, Fern), Potted(gold, Cactus), Potted(sky, Flowers)};
    root.SetLayer(propLayer);
    root.Add<NetworkIdentity>();
    root.Add<NetworkTransform>();
    root.Add<CarriedPoseLimit>();
    // The centre is at half the height, so the box stands on the plant's origin instead of sinking
    // into the floor.
    root.Add<BoxCollider>(Vector3{0.36F, 0.6F, 0.36F}, Vector3{0, 0.3F, 0});
    auto& plant = root.Add<Interactable_PotPlant>();
    plant.customInteractable = root.Add<InteractiveCustom_Carry>();
    AddLabel(root, "Pot plant", "Pick it up, or put it down.", 0.8F);

    SceneObject& look = root.AddChild("Look");
    root.Add<DisableOnServer>().disableChildMeshesOnServer = {look};
    auto& visibility = look.Add<SameFloorVisibility>();
    // Off until the client event below turns it on, so that it doesn't act on a server.
    visibility.SetEnabled(false);
    root.Add<ActivateForClient>().OnClientActive.Join(visibility,
                                                      [&visibility] { visibility.SetEnabled(true); });
    // Each variety starts hidden, so a plant shows no mesh until one of the list is activated.
    for (const MeshPtr& mesh : varieties) {
        SceneObject& variety = look.AddChild("Variety");
        variety.SetActive(false);
        variety.Add<MeshRenderer>(mesh);
        plant.varieties.emplace_back(variety);
    }
}

void BuildStickyNote(SceneObject& root) {
    // Made once and shared by all notes. The Push puts the origin in the middle of the sheet, 0.34
    // up and tilted 7 degrees, so the sheet, its lines and the pin tilt together until the Pop.
    static const MeshPtr paper = [] {
        MeshBuilder mesh;
        mesh.Paint(wood).At({0, -0.05F, 0}).Cylinder(0.014F, 0.3F, 5).Push({0, 0.34F, 0}, {0, 0, 7});
        mesh.Paint(gold, lemon).Glow(0.35F).Box({0.32F, 0.32F, 0.032F}).Glow(0);
        // The lines get shorter downwards: 0.22, 0.19 and 0.16 wide. They are 0.038 deep against
        // the sheet's 0.032, so they stand out by 0.003 on both faces.
        for (const float y : {0.04F, -0.02F, -0.08F})
            mesh.Paint(ink).At({0, y, 0}).Box({0.2F + y / 2, 0.016F, 0.038F});
        return mesh.Paint(coral).At({0, 0.12F, 0}).Ico(0.032F, 0).Pop().Build();
    }();
    root.Add<NetworkIdentity>();
    auto& note = root.Add<StickyNote>();
    // The identity and the note itself must come before this return, since the server needs them
    // too. What follows serves the pointer and the eye.
    if (QSNetworkManager::dedicatedServer) return;
    root.Add<Interactable_Event>().OnSuccess.Join(note, &StickyNote::InteractWithNote);
    AddPointerTarget(root, {0.4F, 0.55F, 0.4F});
    AddLabel(root, "A note", "Somebody left this for you.", 0.7F);

    SceneObject& look = root.AddChild("Look");
    look.Add<MeshRenderer>(paper);
    auto& visibility = look.Add<SameFloorVisibility>();
    visibility.useRadius = true;
    visibility.visibilityRadius = 24;
}

// The object's identity and its interactable exist on both sides; the target, tooltip, sound and
// look are added on clients only.
void BuildCoffee(SceneObject& parent, const char* name, const plan::Spot& spot) {
    SceneObject& root = AddAt(parent, name, spot);
    root.Add<NetworkIdentity>();
    auto& coffee = root.Add<Interactable_OpenDayCoffee>();
    if (QSNetworkManager::dedicatedServer) return;
    AddPointerTarget(root, {0.7F, 1.2F, 0.7F});
    AddLabel(root, "Free coffee", "First come, first served.", 1.3F);
    coffee.OnSuccess.Join(coffee, [&root] { PlaySoundAt("event:/UI/Sticker", root); });

    SceneObject& look = AddLook(root);
    look.Add<BlobShadow>(0.3F);
    AddSparkles(look.AddChild("Sparkles", {0, 0.6F, 0}));
    SceneObject& cup = look.AddChild("Cup", {0, 0.4F, 0});
    cup.SetLocalScale(Vector3::one * 2);
    cup.Add<MeshRenderer>(ItemModel("coffee"));
    // Only the cup hovers and turns. The shadow and the sparkles are its siblings, so they stay in
    // place below and around it.
    cup.Add<HoverAndRotate>().yPositionApex = 0.08F;
}

}  // namespace

void RegisterPickupTemplates() {
    Network::RegisterTemplate(potPlantTemplate, BuildPotPlant);
    Network::RegisterTemplate(stickyNoteTemplate, BuildStickyNote);
}

void BuildPickups(SceneObject& parent) {
    using namespace plan;
    BuildCoffee(parent, "Cafeteria's coffee", RoomSpot(cafeteria, 5));
    BuildCoffee(parent, "Gallery's coffee", RoomSpot(gallery, 6));
    BuildCoffee(parent, "Studio's coffee", RoomSpot(studios[int(Faction::animationArts)], 6));
    BuildCoffee(parent, "Tower's coffee", {towerTop});
    // Inside the entrance, clear of the popper's stand and the Ghost's nook: beside the stand, the stand's
    // target took the clicks meant for the coffee.
    BuildCoffee(parent, "Grotto's coffee", {grotto.centre + Vector3{2, 0, 4.5F}});
    // Clients stop here. If they went on, they would set up a second spawner for plants that the
    // server already provides.
    if (!QSNetworkManager::dedicatedServer) return;

    // Out in the open: a board or a stand in front of a plant took the clicks meant for it from some side.
    SceneObject& points = parent.AddChild("Pot plants");
    // Eight points, four by the nooks and four in rooms. Each becomes a child of the object that
    // is handed to the spawner below.
    for (const Vector3 position :
         {nooks[2].Offset({0, 0, -4}).position, nooks[1].Offset({0, 0, -4}).position, nooks[15].position,
          nooks[11].Offset({-6, 0, 6}).position, RoomSpot(makerSpace, 5).position,
          RoomSpot(auditorium, 5).position, RoomSpot(studios[int(Faction::creativeTech)], 5).position,
          RoomSpot(studios[int(Faction::visualCommunication)], 5).position}) {
        points.AddChild("Point", position).Add<PickupPoint>();
    }
    // Added after its points, so that they are there when the spawner looks for them.
    points.Add<PickupSpawner>().pickupConfigs.push_back({{potPlantTemplate}, points});
}

}  // namespace qs
