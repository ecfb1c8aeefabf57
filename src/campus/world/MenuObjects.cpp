/*
 * Builds the fixtures that open a menu when used, and the barrel that lends pennants.
 * BuildMenuObjects makes each mesh once and passes it through AddMenu or straight to AddUsable,
 * which sets up the fixture and, on clients, its pointer target, label and add-on. On a dedicated
 * server the work stops at the fixture and null comes back, so callers test the result before they
 * touch it.
 */
#include "campus/GroundPlan.h"
#include "campus/world/Finds.h"
#include "campus/world/ItemModels.h"
#include "campus/world/MapPictures.h"
#include "campus/world/Paints.h"
#include "campus/world/Props.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "foundation/network/QSNetworkManager.h"
#include "foundation/profile/Faction.h"
#include "world/interactables/Interactable.h"
#include "world/interactables/InteractiveCustoms.h"

namespace qs {
namespace {

using namespace paints;
using Menu = InteractiveCustom_OpenMenuItem::MenuAction;

// The middle of the board's face, shared by board, posters and map sheet so that they stay lined
// up. The board is 1.6 high, so it reaches from 0.55 to 2.15, just below the roof at 2.2.
constexpr Vector3 boardCentre{0, 1.35F, 0};

MeshPtr BoardMesh() {
    MeshBuilder mesh;
    mesh.Mirrored([&](int) { mesh.Paint(bark).At({0.82F, 0, 0}).Block({0.12F, 2.2F, 0.12F}, 0.02F); });
    mesh.Paint(wood).At(boardCentre).Box({1.6F, 1.6F, 0.08F}, 0.02F);
    mesh.Paint(coral).At({0, 2.2F, 0}).Roof({2.1F, 0.28F, 0.6F});
    return mesh.Build();
}

MeshPtr PostersMesh() {
    MeshBuilder mesh;
    mesh.Append(*BoardMesh());
    for (int poster = 0; poster < 6; ++poster) {
        // Three columns and two rows: poster 4 has 4 % 3 - 1 = 0 and 4 / 3 = 1, so it hangs in the
        // middle of the lower row.
        const Vector3 place{0.48F * float(poster % 3 - 1), poster / 3 ? -0.36F : 0.36F, 0};
        // Each poster gets a tilt of its own, as if pinned up by hand: -4, 1, -3, 2, -2 and 3
        // degrees for posters 0 to 5. The Pop below must match this Push, or the next poster would
        // be placed relative to this one.
        mesh.Push(boardCentre + place, {0, 0, float(poster * 5 % 9 - 4)});
        // The board is 0.08 deep, the paper 0.1 and the print 0.11, so each layer stands a little
        // proud of the one behind and they don't flicker.
        mesh.Paint(cream)
            .Box({0.4F, 0.58F, 0.1F})
            .Paint(party[poster])
            .At({0, 0.09F, 0})
            .Box({0.33F, 0.32F, 0.11F});
        mesh.Paint(ink).At({0, -0.16F, 0}).Box({0.28F, 0.035F, 0.11F}).Pop();
    }
    return mesh.Build();
}

MeshPtr MirrorMesh() {
    MeshBuilder mesh;
    mesh.Paint(gold).At({0, 0.95F, 0}).Box({0.9F, 1.6F, 0.08F}, 0.035F).Block({0.7F, 0.16F, 0.4F}, 0.04F);
    // The glass is 0.1 deep in a frame of 0.08, so it shows 0.01 in front of it.
    mesh.Paint(sky, Colour::white).Glow(0.5F).At({0, 0.95F, 0}).Box({0.72F, 1.42F, 0.1F});
    return mesh.Build();
}

MeshPtr TripodMesh() {
    MeshBuilder mesh;
    // Each leg runs from 0.38 out on the floor to 0.03 from the axis at height 1, below the camera
    // body.
    mesh.Around(3, [&](int) { mesh.Paint(wood).Tube({{0, 0, 0.38F}, {0, 1, 0.03F}}, 0.025F, 5); });
    mesh.Paint(ink)
        .At({0, 1.13F, 0})
        .Box({0.42F, 0.27F, 0.18F}, 0.03F)
        .At({0, 1.12F, 0.08F}, {90, 0, 0})
        .Cylinder(0.1F, 0.14F, 10);
    // The lens barrel ends at 0.08 + 0.14 = 0.22, and this glass runs from 0.21 to 0.23, so it
    // just peeps out.
    mesh.Paint(sky).At({0, 1.12F, 0.21F}, {90, 0, 0}).Cylinder(0.07F, 0.02F, 10);
    mesh.Paint(coral).At({0.13F, 1.26F, 0}).Cylinder(0.035F, 0.035F, 8);
    return mesh.Build();
}

MeshPtr MicrophoneMesh() {
    MeshBuilder mesh;
    // A star plate laid flat serves as the stand's foot.
    mesh.Paint(gold).At({0, 0.03F, 0}, {90, 0, 0}).Plate(StarOutline(5, 0.6F, 0.3F), 0.06F);
    mesh.Paint(ink)
        .Cylinder(0.025F, 1, 6)
        .Paint(steel)
        .Smooth()
        .At({0, 1.06F, 0}, {20, 0, 0})
        .Capsule(0.08F, 0.25F);
    return mesh.Build();
}

MeshPtr PennantBarrelMesh() {
    MeshBuilder mesh;
    // The profile climbs the outside to the rim at 0.6, turns inwards and dips to 0.5 at the axis,
    // which leaves a shallow hollow for the pennants.
    mesh.Paint(bark, wood).Lathe({{0.26F, 0}, {0.34F, 0.3F}, {0.29F, 0.6F}, {0.25F, 0.6F}, {0, 0.5F}}, 10);
    // The name must be one that ItemModel knows, since its result is used without a test for null.
    mesh.Around(5, [&](int) { mesh.At({0, 0.55F, 0.12F}, {-16, 180, 0}).Append(*ItemModel("pennant")); });
    return mesh.Build();
}

/// Gives null on a server, which only needs it to stand in the way.
template <class AddOn>
AddOn* AddUsable(SceneObject& parent, const plan::Spot& spot, MeshPtr mesh, const char* title,
                 const char* hint) {
    // Read before the mesh is moved into AddFixture, after which the pointer is no longer there to
    // ask.
    const Vector3 size = mesh->bounds.Size();
    // The fixture is given 0.7 of the width and half the depth, while the pointer target below
    // takes the full size. The roofed board, 2.1 wide, thus gets 1.47 here.
    SceneObject& object =
        AddFixture(parent, title, spot, std::move(mesh), {size.x * 0.7F, size.y, size.z * 0.5F});
    if (QSNetworkManager::dedicatedServer) return nullptr;
    AddPointerTarget(object, size);
    AddLabel(object, title, hint, size.y + 0.2F);
    auto& addOn = object.Add<AddOn>();
    object.Add<Interactable_Event>().customInteractable = addOn;
    return &addOn;
}

SceneObject* AddMenu(SceneObject& parent, const plan::Spot& spot, MeshPtr mesh, Menu menu, const char* title,
                     const char* hint) {
    auto* opener = AddUsable<InteractiveCustom_OpenMenuItem>(parent, spot, std::move(mesh), title, hint);
    if (!opener) return nullptr;
    opener->menuAction = menu;
    return &opener->object();
}

}  // namespace

void BuildMenuObjects(SceneObject& parent) {
    using namespace plan;
    static const MeshPtr board = BoardMesh();
    static const MeshPtr posters = PostersMesh();
    static const MeshPtr mirror = MirrorMesh();
    static const MeshPtr tripod = TripodMesh();
    static const MeshPtr microphone = MicrophoneMesh();
    static const MeshPtr barrel = PennantBarrelMesh();
    // Lies 0.05 in front of the board's middle, so 0.01 clear of its face, and leaves a border of
    // 0.06 all round.
    static const MeshPtr sheet =
        MeshBuilder().At(boardCentre + Vector3{0, 0, 0.05F}, {0, 180, 0}).Panel({1.48F, 1.48F}).Build();
    const auto corner = [](const Place& room) { return RoomSpot(room, 5).Offset({}, 135); };

    // The sheet needs a renderer of its own because it has a material of its own, with the painted
    // map on it. IllustratedMap is called inside the test, so a dedicated server doesn't paint the
    // picture here.
    if (SceneObject* map = AddMenu(parent, nooks[3], board, Menu::Map, "Campus map", "Choose where to go.")) {
        map->Add<MeshRenderer>(sheet, Materials{Material::Unlit(Colour::white, IllustratedMap())});
    }
    AddMenu(parent, nooks[11], posters, Menu::Events, "What's on", "See the college's coming events.");
    AddMenu(parent, corner(studios[int(Faction::animationArts)]), mirror, Menu::Customisation, "Mirror",
            "Change your look.");
    AddMenu(parent, corner(gallery), tripod, Menu::Camera, "Camera", "Take a photo.");
    AddMenu(parent, corner(studios[int(Faction::filmArts)]), microphone, Menu::Emotes, "Open mic",
            "Show us how you feel.");

    if (auto* pennants = AddUsable<InteractiveCustom_Pickup>(parent, nooks[9], barrel, "Pennants",
                                                             "Borrow one, or put it back.")) {
        pennants->actionID = pennantAction;
    }
}

}  // namespace qs
