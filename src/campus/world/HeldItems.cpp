/*
 * Equips an avatar with everything it can hold, wear or ride, as entries that tie an action number
 * to a prop and to callbacks for switching it on and off. AddHeldItems walks the item catalogue
 * and picks a helper for each item, then adds the pennant and the car, which are not in it.
 * HeldEntryCount works out the number of entries from the same catalogue without building any, so
 * its branches have to change together with those of AddHeldItems.
 */
#include "campus/figure/Figure.h"
#include "campus/world/Balloons.h"
#include "campus/world/Cars.h"
#include "campus/world/Finds.h"
#include "campus/world/ItemModels.h"
#include "campus/world/WorldScene.h"
#include "engine/render/MeshRenderer.h"
#include "player/vehicles/VehicleAudio.h"
#include "player/wardrobe/SkeletonConnections.h"
#include "world/ambience/AudioManager.h"
#include "world/balloons/BalloonPlayer.h"
#include "world/items/InventoryManager.h"
#include "world/items/ItemCatalogue.h"
#include "world/items/ItemContainer.h"
#include "world/items/SetItemActionID.h"

namespace qs {
namespace {

using Entry = SetItemActionID::ItemID;

/// An entry that shows a mesh on that part of the figure.
Entry& AddProp(SetItemActionID& held, int actionID, SceneObject& anchor, MeshPtr mesh, Vector3 offset = {}) {
    SceneObject& prop = anchor.AddChild("Prop", offset);
    prop.SetActive(false);
    prop.Add<MeshRenderer>(std::move(mesh));
    // Use the returned reference before adding the next entry, as a growing list may move its
    // elements.
    return held.itemIDs.emplace_back(prop, actionID);
}

/// The sound components follow the local player whichever avatar they are on, so only its own may play.
Callback<const AudioEventReference&> OwnersSound(Player& player) {
    // Asks at each sound and not once at building time whether this avatar is the local one.
    return {player, [&player](const AudioEventReference& sound) {
                if (player.IsLocalPlayer())
                    AudioManager::Instance()->PlayOneShot3DAttached(sound, player.object());
            }};
}

/// For what is no item, yet pushes the items out of the hand: the inventory has to hear of that.
void UnequipOnActivation(Player& player, Entry& entry, InventoryManager::Items kept) {
    // The list is captured by value because the callback outlives this call. The check keeps other
    // players' avatars from emptying this client's hands.
    entry.activateEvent.Join(player, [&player, kept] {
        if (player.IsLocalPlayer()) InventoryManager::Instance()->UnequipItemsExcept(kept);
    });
}

// Reads skateboardItem and actionIDItems, so both must be set before. Other items do not remove
// the board, which lets a player ride it and hold something as well.
void AddSkateboard(Player& player, const Figure& figure) {
    const MeshPtr mesh = ItemModel(player.skateboardItem->model);
    Entry& entry = AddProp(*player.actionIDItems, Player::skateboardAction, figure.model, mesh);
    entry.canBeRemovedByOtherItems = false;
    entry.activateEvent.Join(player, &Player::ActivateSkateboard);
    entry.deactivateEvent.Join(player, &Player::DeactivateSkateboard);

    auto& wheels = entry.itemGameObject->Add<SkateboardAudio>();
    wheels.audioEvent = {"event:/Player/Skateboard"};
    wheels.OnPlayAudio.Join(OwnersSound(player));
}

// Two entries share one action, one for each foot. Only the right one gets the callbacks, or each
// switch would call the player twice.
void AddDashShoes(Player& player, const Figure& figure, int actionID) {
    constexpr Vector3 sole{0, -0.072F, 0};
    AddProp(*player.actionIDItems, actionID, figure.leftFoot, ShoeMesh(), sole);
    Entry& entry = AddProp(*player.actionIDItems, actionID, figure.rightFoot, ShoeMesh(), sole);
    entry.activateEvent.Join(player, &Player::ActivateShoe);
    entry.deactivateEvent.Join(player, &Player::DeactivateShoe);
}

void AddCar(Player& player, const Figure& figure) {
    Entry& entry = AddProp(*player.actionIDItems, Player::driveAction, figure.model, CarMesh());
    // The empty list keeps nothing, so even the skateboard goes, unlike with the pennant.
    UnequipOnActivation(player, entry, {});
    auto& engine = entry.itemGameObject->Add<CarAudio>();
    engine.audioEvent_Startup = {"event:/Player/CarStartup"};
    engine.audioEvent_Idle = {"event:/Player/CarDrive"};
    engine.OnPlayAudio.Join(OwnersSound(player));
}

void AddBalloon(Player& player, const Figure& figure) {
    BalloonPlayer& balloon = AddPlayerBalloon(player, figure);
    player.balloonPlayer = balloon;
    // The entry has no prop of its own, since AddPlayerBalloon has already made the balloon; it
    // only carries the callbacks.
    Entry& entry = player.actionIDItems->itemIDs.emplace_back(nullptr, player.balloonItem->item.actionID);
    entry.activateEvent.Join(player, &Player::BalloonInflated);
    entry.deactivateEvent.Join(balloon, [&balloon] { PutBalloonAway(balloon); });
}

void BindPopper(Player& player, Entry& entry) {
    // A copy also follows the entry by itself, or a late joiner's balloon would be safe from it.
    const auto switchTo = [&player](bool active) {
        // Looks up balloonPlayer when the callback runs and not when it is bound, so the popper
        // may come before the balloon in the catalogue.
        player.IsLocalPlayer() ? player.ActivatePopper(active) : player.balloonPlayer->ActivatePopper(active);
    };
    entry.activateEvent.Join(player, [switchTo] { switchTo(true); });
    entry.deactivateEvent.Join(player, [switchTo] { switchTo(false); });
}

}  // namespace

// A catalogue of dash shoes, skateboard, balloon and one other Equip item gives 2 + 2 + 1 + 1 + 1
// = 7.
int HeldEntryCount() {
    constexpr int pennantAndCar = 2;
    int count = pennantAndCar;
    for (const ItemContainer& container : Service<ItemCatalogue>().items) {
        const ItemData& item = container.item;
        // Tested first, because an Equip interaction would otherwise count the pair as one.
        if (item.ID == "dashshoes") {
            count += 2;  // One on each foot.
        } else if (item.ID == "skateboard" || item.ID == "balloon" ||
                   item.itemInteraction == ItemInteraction::Equip) {
            ++count;
        }
    }
    return count;
}

// Sets skateboardItem and actionIDItems before the loop, since the helpers read them. It relies on
// balloonItem having been set by then.
void AddHeldItems(Player& player, const Figure& figure) {
    auto& catalogue = Service<ItemCatalogue>();
    player.skateboardItem = &catalogue.Get("skateboard");
    auto& held = player.object().Add<SetItemActionID>();
    player.actionIDItems = held;

    SceneObject& hand = *figure.rig.rightHandBone;
    for (const ItemContainer& container : catalogue.items) {
        const ItemData& item = container.item;
        // The special items are tested before the general Equip case, so that none of them ends up
        // as a plain prop in the hand.
        if (&container == player.skateboardItem) {
            AddSkateboard(player, figure);
        } else if (&container == player.balloonItem) {
            AddBalloon(player, figure);
        } else if (item.ID == "dashshoes") {
            AddDashShoes(player, figure, item.actionID);
        } else if (item.itemInteraction == ItemInteraction::Equip) {
            Entry& entry = AddProp(held, item.actionID, hand, ItemModel(container.model));
            if (item.ID == "popper") BindPopper(player, entry);
        }
    }
    // Leaves the skateboard equipped, so the pennant can be waved while riding.
    UnequipOnActivation(player, AddProp(held, pennantAction, hand, ItemModel("pennant")),
                        {player.skateboardItem});
    AddCar(player, figure);
    AddBalloonCarrier(player, figure);
}

}  // namespace qs
