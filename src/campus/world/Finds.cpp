/*
 * Places the things a player can collect, on stands or in trees that have to be shaken. BuildFinds
 * pairs each thing with a spot, and PutOnStand or HideInTree builds the solid fixture and lists
 * the award, which a dedicated server needs too. Other peers go on to Offer, which adds the
 * interactable, the floating prize and the celebration. A Prize then watches the ownership flag in
 * the catalogue by itself, so nobody has to tell it about a pickup or a change of account.
 */
#include "campus/world/Finds.h"

#include "campus/GroundPlan.h"
#include "campus/figure/Dressers.h"
#include "campus/world/Effects.h"
#include "campus/world/ItemModels.h"
#include "campus/world/Paints.h"
#include "campus/world/Props.h"
#include "engine/animation/AnimationClip.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/network/QSNetworkManager.h"
#include "foundation/profile/AwardCatalogue.h"
#include "foundation/profile/Faction.h"
#include "player/camera/VirtualCamera.h"
#include "player/scenery/SceneryMotion.h"
#include "player/wardrobe/WardrobeItem.h"
#include "world/interactables/Finds.h"
#include "world/interactables/Interactable.h"
#include "world/interactables/InteractiveCustoms.h"
#include "world/items/ItemCatalogue.h"
#include "world/items/ItemContainer.h"

namespace qs {
namespace {

using namespace paints;

// Mesh, collider and prize height all derive from this, so they move together when it changes.
constexpr float standHeight = 0.5F;

/// Takes a prize off show once the player has it, and brings it back for an account that has not.
class Prize : public Component {
public:
    // It is read every frame, so the entry it points into must outlive this component and stay
    // where it is.
    const bool* isOwned = nullptr;  ///< In a catalogue.
    Ref<SceneObject> model;         ///< Empty for one that stays, because it can be used again.
    // Sits on the display object beside the model and not below it, so shrinking the model does
    // not shrink the stars.
    Ref<ParticleSystem> sparkles;

private:
    // Polls the flag and acts only when it differs from the last value seen, so a tween starts
    // once per change and not once per frame.
    void OnFrame() override {
        if (*isOwned == wasOwned) return;
        wasOwned = *isOwned;
        wasOwned ? sparkles->Stop() : sparkles->Play();
        // If ownership flips back within the 0.3 of a running tween, the old one would otherwise
        // go on setting the scale against the new one.
        StopAllRoutines();
        Run(TweenScale(model, wasOwned ? Vector3::zero : Vector3::one,
                       {0.3F, wasOwned ? Ease::InBack : Ease::OutBack}));
    }

    // False matches the display as ShowPrize leaves it, at full size and sparkling, so a prize
    // that is owned from the start is put away on the first frame.
    bool wasOwned = false;
};

/// Floats the model above that height, enlarged to about that size, until it is owned.
Prize& ShowPrize(SceneObject& find, const Model& model, const bool& isOwned, Vector3 place, float size) {
    SceneObject& display = AddLook(find).AddChild("Prize", place);
    auto& prize = display.Add<Prize>();
    prize.isOwned = &isOwned;
    prize.sparkles = AddSparkles(display);
    prize.model = display.AddChild("Spinner");
    auto& hover = prize.model->Add<HoverAndRotate>();
    hover.yPositionApex = 0.08F;
    hover.rotateYSpeed = 50;

    // Scales by the diagonal of the bounds, so long and compact models end up about equally large.
    // A model of 0.3 by 0.4 by 0 has a diagonal of 0.5, and a size of 0.95 then gives a scale of
    // 1.9.
    const Bounds bounds = model.mesh->bounds;
    const float scale = size / bounds.Size().Length();
    // The offset brings the middle of the mesh onto the spinner's axis. The fitted scale belongs
    // to this inner object because Prize tweens the spinner between zero and one and would
    // overwrite it there.
    SceneObject& shape = prize.model->AddChild("Model", -bounds.Centre() * scale);
    shape.SetLocalScale(Vector3::one * scale);
    shape.Add<MeshRenderer>(model.mesh, model.materials);
    return prize;
}

// The confetti is made ahead and waits on a child at the prize's place, so a success only has to
// play it, and the sound comes from there as well.
void Celebrate(Interactable& find, Vector3 place) {
    auto& confetti = AddConfetti(find.object().AddChild("Confetti", place));
    find.OnSuccess.Join(confetti, [&confetti] {
        confetti.Play();
        PlaySoundAt("event:/WorldInteraction/ItemPickup", confetti.object());
    });
}

Interactable& Offer(SceneObject& find, ItemContainer& container, Vector3 place, float size) {
    auto& interactable = find.Add<Interactable_Item>();
    interactable.itemContainer = &container;
    // The flag goes in by reference and Prize keeps its address, so the container has to be the
    // catalogue's own and not a copy.
    Prize& prize = ShowPrize(find, {ItemModel(container.model)}, container.item.isGained, place, size);
    // This has to follow ShowPrize, which sets the model. Only the reference is cleared; the
    // spinner itself stays in the scene.
    if (container.item.itemInteraction == ItemInteraction::URL || container.item.ID == "notepad")
        prize.model = nullptr;
    Celebrate(interactable, place);
    return interactable;
}

// Works like the overload for items, but watches itemUnlocked and makes no exception for pieces
// that stay on show.
Interactable& Offer(SceneObject& find, WardrobeItem& piece, Vector3 place, float size) {
    auto& interactable = find.Add<Interactable_Wardrobe>();
    interactable.wardrobeItem = &piece;
    ShowPrize(find, WardrobePieceModel(piece.itemID), piece.itemUnlocked, place, size);
    Celebrate(interactable, place);
    return interactable;
}

/// The server builds no find's look, but pays for a piece only when a find offers it, and for what a find
/// offers only to a player beside it.
void ListAward(const WardrobeItem& piece, const SceneObject& find) {
    // Reads the position at once, so the find must already stand in its final place.
    Service<AwardCatalogue>().finds[piece.itemID].push_back(find.Position());
}
// Positions are appended, so an item that is offered at two places would have two entries under
// its ID.
void ListAward(const ItemContainer& container, const SceneObject& find) {
    Service<AwardCatalogue>().itemPlaces[container.item.ID].push_back(find.Position());
}

std::string NameOf(const ItemContainer& container) { return container.item.itemName; }
std::string NameOf(const WardrobeItem& piece) { return piece.itemName; }

// Fixture and award come before the server's early return. Further down, a dedicated server would
// lack both the obstacle and the place it checks players against. The NameOf, ListAward and Offer
// overloads let one template serve items and wardrobe pieces.
template <class Thing>
void PutOnStand(SceneObject& parent, const plan::Spot& spot, Thing& thing) {
    // One mesh for each type of Thing, shared by its stands. The parts stack up to standHeight:
    // 0.08 for the foot, 0.34 for the column and 0.08 for the plate make 0.5.
    static const MeshPtr stand = MeshBuilder()
                                     .Paint(ink)
                                     .Cylinder(0.42F, 0.08F, 12, 0.02F)
                                     .Paint(cream.Shaded(0.85F), cream)
                                     .At({0, 0.08F, 0})
                                     .Cone(0.32F, standHeight - 0.16F, 12, 0.24F)
                                     .Paint(gold)
                                     .Glow(0.4F)
                                     .At({0, standHeight - 0.08F, 0})
                                     .Cylinder(0.36F, 0.08F, 12, 0.025F)
                                     .Build();
    SceneObject& find = AddFixture(parent, NameOf(thing), spot, stand, {0.6F, standHeight, 0.6F});
    ListAward(thing, find);
    if (QSNetworkManager::dedicatedServer) return;
    Offer(find, thing, {0, standHeight + 0.5F, 0}, 0.95F);
    // The solid box is only 0.5 high, so a larger target takes in the prize, which floats at a
    // height of 1.
    AddPointerTarget(find, {0.9F, 1.5F, 0.9F});
    AddLabel(find, NameOf(thing), "", 1.6F);
}

/// Golden apples set these trees apart from those that are only scenery.
MeshPtr CrownMesh() {
    MeshBuilder mesh;
    mesh.Paint(teal.Shaded(0.7F), lime).At({0, 2, 0}).Ico(1.25F, 1, 0.12F, 3);
    mesh.Around(4, [&](int index) {
        // Neighbouring tufts alternate in height, 1.2, 1.45, 1.2 and 1.45, to keep the crown from
        // looking regular.
        const Vector3 tuft{0, 1.2F + 0.25F * float(index % 2), 1};
        mesh.Paint(teal.Shaded(0.7F), lime).At(tuft).Ico(0.8F, 1, 0.14F, index);
        // The branch ends at 0.7 of the way to the tuft's centre, about 0.5 short of it, and so is
        // hidden within the tuft's radius of 0.8.
        mesh.Paint(bark).Tube({{0, -0.1F, 0}, tuft * 0.7F}, 0.11F, 5, 0.06F);
        for (const Vector3 apple : {tuft + Vector3{0.3F, -0.3F, 0.68F}, tuft + Vector3{-0.5F, 0.3F, 0.56F},
                                    Vector3{0.78F, 2.45F, 0.78F}}) {
            // The glow goes back to 0 at once, so that it does not carry over to the leaves and
            // bark of the next turn.
            mesh.Paint(gold).Glow(0.5F).At(apple).Ico(0.15F, 0).Glow(0);
        }
    });
    return mesh.Build();
}

// Keeps the same order as PutOnStand: what every peer needs comes first, then the return for a
// dedicated server, then the looks and the interaction.
template <class Thing>
void HideInTree(SceneObject& parent, Vector3 position, Thing& thing) {
    static const MeshPtr trunk = MeshBuilder()
                                     .Paint(bark.Shaded(0.8F), bark)
                                     .Lathe({{0.36F, 0}, {0.22F, 0.3F}, {0.17F, 1.4F}}, 7)
                                     .Build();
    static const MeshPtr leaves = CrownMesh();
    SceneObject& tree =
        AddFixture(parent, "Tree with " + NameOf(thing), {position}, trunk, {0.45F, 2, 0.45F});
    ListAward(thing, tree);
    if (QSNetworkManager::dedicatedServer) return;

    // The crown is an object of its own so that a shake can tilt it without the trunk. Its pivot
    // at 1.35 lies just below the trunk's top at 1.4, which keeps the two joined.
    SceneObject& crown = tree.AddChild("Crown", {0, 1.35F, 0});
    crown.Add<MeshRenderer>(leaves);
    AddCameraScreen(tree, crown.LocalPosition() + Vector3::up * 2, {2.6F, 2.5F, 2.6F});  // The leaves.
    tree.AddChild("Shade").Add<BlobShadow>(2.2F);
    auto& shaker = tree.Add<InteractiveCustom_Tree>();
    shaker.leavesParticles = crown.AddChild("Leaves", {0, 0.9F, 0})
                                 .Add<ParticleSystem>(ParticleStyle{.stamp = Stamp::Leaf,
                                                                    .lit = true,
                                                                    .colours = {leaf, lime},
                                                                    .burst = 30,
                                                                    .lifetime = {1.2F, 2},
                                                                    .size = {0.14F, 0.24F},
                                                                    .speed = {0.3F, 1.2F},
                                                                    .area = {3, 0.8F, 3},
                                                                    .gravity = 2,
                                                                    .drag = 1.2F,
                                                                    .spin = 240});
    shaker.OnShaken.Join(shaker, [&shaker, &crown] {
        PlaySoundAt("event:/WorldInteraction/TreeShake", crown);
        // A new shake replaces the one still running. Each step sets the whole rotation, so
        // nothing is left over from the old one.
        shaker.StopAllRoutines();
        // The factor 1 - t lets the swing die down and leaves the crown upright at the end.
        // Halfway through, at most half of the 4 and 9 degrees remain.
        shaker.Run(Tween({0.7F}, [&crown](float t) {
            crown.SetLocalRotation(Quaternion::Euler(Vector3{4, 0, 9} * Wave(t, 3) * (1 - t)));
        }));
    });

    Offer(tree, thing, {0.75F, 1.75F, 1.1F}, 0.7F).customInteractable = shaker;
    // One narrow target for the trunk and one wide target for the crown. A single box as wide as
    // the leaves would also catch the pointer beside the trunk.
    AddPointerTarget(tree, {1, 2, 1});
    AddPointerTarget(tree, {2.6F, 2.6F, 2.6F}, 1.6F);
    AddLabel(tree, "Golden apple tree", "Give it a good shake, or three.", 1.8F);
}

}  // namespace

void BuildFinds(SceneObject& parent) {
    using namespace plan;
    // The explicit reference type matters: without it the lambda would return a copy, while the
    // finds keep pointers into the catalogue.
    const auto item = [](std::string_view id) -> ItemContainer& { return Service<ItemCatalogue>().Get(id); };
    // The faculty's number is the index, so the studios in the plan must be in the order of
    // Faction.
    const auto studio = [](Faction faculty) { return RoomSpot(studios[int(faculty)], 6); };

    // Far enough apart that, seen along the line between them, each still shows over the other.
    PutOnStand(parent, nooks[2].Offset({-2.2F, 0, 0}), item("prospectus"));
    PutOnStand(parent, nooks[2].Offset({2.2F, 0, 0}), item("notepad"));
    PutOnStand(parent, nooks[12], item("skateboard"));
    PutOnStand(parent, nooks[18], item("dashshoes"));
    PutOnStand(parent, nooks[17], item("popper"));
    PutOnStand(parent, RoomSpot(cafeteria, 6), item("coffeecoupon"));
    PutOnStand(parent, RoomSpot(makerSpace, 6), item("3dprintcoupon"));
    PutOnStand(parent, RoomSpot(auditorium, 6), item("popcorncoupon"));
    PutOnStand(parent, studio(Faction::creativeTech), item("gamepad"));
    PutOnStand(parent, studio(Faction::filmArts), item("clapperboard"));
    PutOnStand(parent, studio(Faction::visualCommunication), item("paintbrush"));
    PutOnStand(parent, {pond.At(0, -1.2F)}, WardrobePiece("duckhat"));
    PutOnStand(parent, {treeHouse}, WardrobePiece("vikinghelmet"));

    // These use the indices 0 to 4, so the plan has to hold at least five such trees.
    HideInTree(parent, shakeableTrees[0], item("rubberduck"));
    HideInTree(parent, shakeableTrees[1], WardrobePiece("starglasses"));
    HideInTree(parent, shakeableTrees[2], item("rocket"));
    HideInTree(parent, shakeableTrees[3], item("balloon"));
    HideInTree(parent, shakeableTrees[4], WardrobePiece("propellerhat"));
}

}  // namespace qs
