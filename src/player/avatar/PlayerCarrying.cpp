// Picking up, carrying and putting down the things that lie about the campus.
#include "engine/animation/Animator.h"
#include "engine/net/Connection.h"
#include "engine/net/Network.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "foundation/util/Dates.h"
#include "player/avatar/Player.h"
#include "player/wardrobe/SkeletonConnections.h"
#include "world/interactables/Interactable_OpenDayCoffee.h"
#include "world/interactables/Interactable_PotPlant.h"
#include "world/interactables/PickupSpawner.h"
#include "world/items/InventoryManager.h"

namespace qs {
namespace {

// This offset is in the hand's own axes: with an unrotated hand at (1, 1, 1), the item sits at
// (1.097, 1.057, 1.154).
constexpr Vector3 offsetFromHand{0.097F, 0.057F, 0.154F};

void SetSolid(const NetworkIdentity& item, bool solid) {
    item.object().Get<BoxCollider>().SetTrigger(!solid);
}

}  // namespace

void Player::TogglePickupItem(NetworkIdentity& item) {
    if (!RequireClient()) return;
    holdingItem == &item ? DropItem(&item) : PickupItem(item);
}

// The same vehicle test is repeated on the server, whose answer decides; nothing changes here
// until RpcPickupItem arrives.
void Player::PickupItem(NetworkIdentity& item) {
    if (RequireClient() && !vehicle) CmdPickupItem(&item);
}

void Player::HandleCmdPickupItem(NetworkIdentity* item) {
    // Authority lets a client move the object for everyone, so it is given over pickups alone. A driver's
    // hands are on the wheel.
    if (!item || holdingItem || vehicle) return;
    auto* pickup = item->object().Find<Interactable_PotPlant>();
    // The order matters: authority is assigned only once the type and the reach have passed, so a
    // refused request leaves the item's ownership as it was.
    if (!pickup || !Reaches(*pickup) || !item->AssignAuthority(*OwnerConnection())) return;
    SetSolid(*item, false);
    isHolding = true;
    RpcPickupItem(item);
    holdingItem = item;
    PickupSpawner::Instance()->PauseDecay(*item);
}

// Every client records the item in shownInHand to draw it, but only the owner's copy also sets
// holdingItem, which DropItem and TogglePickupItem test.
void Player::HandleRpcPickupItem(NetworkIdentity* item) {
    if (!item) return;
    isHolding = true;
    shownInHand = item;
    if (IsLocalPlayer()) {
        Log::Info("Item Picked Up");
        holdingItem = item;
        InventoryManager::Instance()->UnequipItemsExcept({skateboardItem});
    }
    TriggerAction(carryAction, true, false, TriggerActionType::Enable);
    Run(ItemFollowPlayer());
}

// Moves the item to the hand once a frame until shownInHand is empty.
Routine Player::ItemFollowPlayer() {
    SetSolid(*shownInHand, false);
    for (; shownInHand; co_await NextFrame()) {
        const SceneObject& hand = *skeletonConnections->rightHandBone;
        shownInHand->object().SetPosition(hand.Position() + hand.Rotation() * offsetFromHand);
        shownInHand->object().SetRotation(Quaternion::LookRotation(hand.Forward()));
    }
    // EndCarrying clears isHolding itself, so finding it still set means that the reference
    // emptied some other way, and the carrying state has yet to be cleaned up.
    if (isHolding) EndCarrying();
}

// Equipping an inventory item passes holdingItem here even when the hands are empty, so null is an
// ordinary argument and does nothing.
void Player::DropItem(NetworkIdentity* item) {
    if (!RequireClient() || !holdingItem || !item) return;
    Log::Info("Dropping item");
    SetSolid(*item, true);
    CmdDropItem(item);
}

void Player::HandleCmdDropItem(NetworkIdentity* item) {
    // A repeated drop stops here, since the first one has already cleared holdingItem.
    if (!item || item != holdingItem) return;
    PutDown(*item);
    RpcDropItem();
}

void Player::PutDown(NetworkIdentity& item) {
    isHolding = false;
    holdingItem = nullptr;
    if (auto* spawner = PickupSpawner::Find()) spawner->ResetDecay(item);
    item.RemoveAuthority();

    // It turns solid last, or the ray would land it on top of itself.
    SceneObject& thing = item.object();
    // Only the heading is kept, so an item tilted in the hand ends up upright.
    thing.SetRotation(Quaternion::Yaw(thing.Rotation().EulerAngles().y));
    // Starting one unit above the item finds a surface level with it or slightly higher. From a
    // height of 1.2 the ray runs from 2.2 down to -17.8; if it hits nothing, the item stays at
    // that height.
    const Ray down{thing.Position() + Vector3::up, Vector3::down};
    if (const auto surface = Physics::RayCast(down, 20, placementMask, TriggerRule::Ignore))
        thing.SetPosition(surface->point);
    SetSolid(item, true);
}

void Player::HandleRpcDropItem() { EndCarrying(); }

// Emptying shownInHand is also what ends the loop in ItemFollowPlayer.
void Player::EndCarrying() {
    isHolding = false;
    holdingItem = nullptr;
    if (const NetworkIdentity* item = std::exchange(shownInHand, nullptr)) SetSolid(*item, true);

    // When it was put down to take something else in hand, switching off would hide that instead.
    const int current = animator->GetInteger("ActionID");
    if (current == carryAction || current == 0)
        TriggerAction(carryAction, true, false, TriggerActionType::Disable);
}

void Player::ClaimCoffee(NetworkIdentity& coffee) {
    if (RequireClient()) CmdClaimCoffee(&coffee);
}

void Player::HandleCmdClaimCoffee(NetworkIdentity* coffee) {
    auto* find = coffee ? coffee->object().Find<Interactable_OpenDayCoffee>() : nullptr;
    if (!find || !Reaches(*find)) return;
    Log::Info("{}: Coffee claimed! {}", CollegeTimeText(), object().Position().ToText());
    coffee->object().DestroyNow();
}

}  // namespace qs
