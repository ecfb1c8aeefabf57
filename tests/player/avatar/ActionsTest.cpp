/*
 * Lets visitors act in one shared world and compares what the actor's own device, another
 * visitor's and the server make of it. The fixture joins Ann, who wears a hat, and Ben to the same
 * day; its helpers put someone beside a plant or behind a car, take it, and let time pass for the
 * news to travel. Every peer has objects of its own, so a networked thing must be looked up on the
 * peer whose view is meant.
 */
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiGeometry.h"
#include "npc/behaviour/NPCDialogueChain.h"
#include "player/actions/UICharacterActions.h"
#include "player/actions/UIEmote.h"
#include "player/avatar/Story.h"
#include "player/effects/HatEffects.h"
#include "player/vehicles/Interactable_Vehicle.h"
#include "player/wardrobe/SkeletonConnections.h"
#include "world/interactables/Interactable_PotPlant.h"

namespace qs {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class Together : public testing::Test {
protected:
    // The ID is the same everywhere, the object behind it is not. That peer must already have the
    // object.
    static NetworkIdentity& On(TestPeer& peer, const NetworkIdentity& identity) {
        return *peer.Do([&] { return Ref(Network::Find(identity.Id())); });
    }
    // Returns the visitor's own view of the plant whether or not it could be taken; the caller
    // learns that from the authority.
    NetworkIdentity& PickUpAPlant(Visitor& visitor) {
        NetworkIdentity& plant = visitor.The<Interactable_PotPlant>().Identity();
        visitor.Teleport(plant.object().Position() + Vector3{0.9F, 0, 0});
        visitor.Do([&] { visitor.player().TogglePickupItem(plant); });
        day.Pass(0.3s);
        return plant;
    }
    // Returns the car even when the seat was refused, so callers look at the player's vehicle to
    // know.
    Interactable_Vehicle& TakeACar(Visitor& visitor) {
        auto& car = visitor.The<Interactable_Vehicle>();
        visitor.Teleport(car.object().Position() + Vector3{0, 0, -2.6F});  // Behind it.
        visitor.Do([&] { car.Interact(); });
        day.Pass(0.5s);
        return car;
    }

    // Must stand before the visitors: members are initialised in the order of their declaration,
    // and both join this day.
    OpenDay day;
    Visitor& ann = day.Join("Ann", {.profile = [](ProfileData& profile) { profile.hatPrefabIndex = 2; }});
    Visitor& ben = day.Join("Ben");
};

TEST_F(Together, OnlyPickupsCanBePickedUpAndByOnePlayerAtATime) {
    // Has a network identity like a plant, but is not a pickup, so the request must not win
    // authority over it.
    NetworkIdentity& npc = ann.The<NPCDialogueChain>().Identity();
    ann.Do([&] { ann.player().PickupItem(npc); });
    day.Pass(0.3s);
    EXPECT_FALSE(npc.HasAuthority());

    EXPECT_TRUE(PickUpAPlant(ann).HasAuthority());
    // Ben reaches for the very plant that Ann is holding.
    EXPECT_FALSE(PickUpAPlant(ben).HasAuthority());
    EXPECT_FALSE(ben.player().isHolding);
}

TEST_F(Together, TakingSomethingInHandPutsThePlantDownAndShowsThatInstead) {
    const NetworkIdentity& plant = On(ben, PickUpAPlant(ann));
    Stand(ann, openLawn, 0);
    // Ben sees the plant travel with Ann, about half a unit above the ground.
    EXPECT_LT(Distance(plant.object().Position(), openLawn + Vector3::up * 0.5F), 0.5F);

    Equip(ann, "rubberduck");
    day.Pass(1s);
    const int duck = ann.Do([] { return Service<ItemCatalogue>().Get("rubberduck").item.actionID; });
    EXPECT_THAT(Shown(ann.player()), ElementsAre(duck));
    EXPECT_THAT(Shown(*ann.SeenBy(ben)), ElementsAre(duck));
    EXPECT_NEAR(plant.object().Position().y, 0, 0.02F);
    // Set down, it must be solid and not a trigger that one walks through.
    EXPECT_FALSE(plant.object().Get<BoxCollider>().IsTrigger());
}

TEST_F(Together, ThePlantOfSomeoneWhoVanishesIsLeftOnTheGroundForOthers) {
    const NetworkIdentity& plant = On(ben, PickUpAPlant(ann));
    Stand(ann, openLawn, 0);
    ann.Quit();
    day.Pass(1s);
    EXPECT_LT(Distance(plant.object().Position(), openLawn), 0.45F);
    EXPECT_NEAR(plant.object().Position().y, 0, 0.02F);
    EXPECT_FALSE(plant.object().Get<BoxCollider>().IsTrigger());
    // Ben can only get it if the authority did not vanish together with Ann.
    EXPECT_TRUE(PickUpAPlant(ben).HasAuthority());
}

TEST_F(Together, ALateJoinerSeesWhoSkates) {
    Equip(ann, "skateboard");
    // Cat was not there when the board came out, so Ann's state has to reach her on joining and
    // not through the change itself.
    auto& cat = day.Join("Cat");
    for (Visitor* watcher : {&ben, &cat}) {
        EXPECT_THAT(Shown(*ann.SeenBy(*watcher)), ElementsAre(Player::skateboardAction));
        EXPECT_EQ(ann.SeenBy(*watcher)->animator->StateName(), "Board");
    }
}

TEST_F(Together, ACarSeatsOneSteersAndThrowsItsDriverOutAtTheEdgeOfTheGreen) {
    Equip(ann, "skateboard");
    TakeACar(ann);
    EXPECT_THAT(Shown(*ann.SeenBy(ben)), ElementsAre(Player::driveAction));
    // Getting into the car has put the skateboard away.
    EXPECT_THAT(ann.The<InventoryManager>().equippedItems, IsEmpty());

    TakeACar(ben);
    EXPECT_FALSE(ben.player().vehicle);
    // Being refused a taken seat must not leave Ben unable to walk.
    EXPECT_TRUE(ben.WalkTo(ben.Position() + Vector3::right * 3, 3s));

    ann.hands.MoveMouse({640, 400});
    ann.hands.KeyDown("w");
    day.Pass(1.2s);
    EXPECT_GT(ann.player().rigidbody->velocity.Length(), 9);
    ann.hands.KeyDown("d");
    day.Pass(0.3s);
    ann.hands.KeyUp("d");
    day.Pass(0.4s);
    EXPECT_NEAR(YawOf(ann.player().object().Forward()), 48, 12);

    // The key w is still down, so the car runs on until it throws Ann out, at about z = 32.
    ASSERT_TRUE(day.Await([&] { return !ann.player().vehicle; }));
    EXPECT_NEAR(ann.Position().z, 32, 1);
    day.Pass(0.3s);
    EXPECT_THAT(Shown(*ann.SeenBy(ben)), IsEmpty());
}

TEST_F(Together, ADriverCarriesNothingThoughCarAndPlantAreTakenInOneClick) {
    auto& car = ann.The<Interactable_Vehicle>();
    NetworkIdentity& plant = ann.The<Interactable_PotPlant>().Identity();
    const Vector3 behind = car.object().Position() + Vector3{0, 0, -2.6F};
    // Moved on the server, from where the others learn of it, to a place within reach of someone
    // who stands behind the car.
    day.server().Do([&] { Network::Find(plant.Id())->object().SetPosition(behind + Vector3{0.9F, 0, 0}); });
    day.Pass(1s);
    ann.Teleport(behind);
    // Both in the same moment, so that the plant is asked for before the car has answered. The
    // server has to settle which of the two holds.
    ann.Do([&] {
        car.Interact();
        ann.player().TogglePickupItem(plant);
    });
    day.Pass(1s);
    EXPECT_TRUE(ann.player().vehicle);
    EXPECT_FALSE(ann.player().isHolding);
    EXPECT_FALSE(ann.SeenBy(day.server())->isHolding);
    EXPECT_FALSE(plant.HasAuthority());

    // Nor when a command to take it comes from a changed client.
    ann.Do([&] { ann.player().CmdPickupItem(&plant); });
    day.Pass(1s);
    EXPECT_FALSE(ann.SeenBy(day.server())->isHolding);
}

TEST_F(Together, WhatACarOrAPlantPutsAwayStaysAwayAfterAReconnection) {
    // A pointer, because each return gives a new Visitor, while ann stays bound to the first.
    Visitor* her = &ann;
    const auto holdsAfterReconnecting = [&](const std::function<void(Visitor&)>& putAway) {
        if (!her->Do([] { return Service<ItemCatalogue>().Get("popper").isEquipped(); }))
            Equip(*her, "popper");
        day.Pass(1s);
        // Something must be in hand before it is put away, or an empty list after the return would
        // prove nothing.
        EXPECT_THAT(Shown(her->player()), Not(IsEmpty()));
        putAway(*her);
        her->Quit();
        her = &day.Join("Ann");
        return her->Do([] { return InventoryManager::Instance()->GetEquippedItemsID(); });
    };
    EXPECT_THAT(holdsAfterReconnecting([&](Visitor& visitor) { TakeACar(visitor); }), IsEmpty());
    EXPECT_THAT(holdsAfterReconnecting([&](Visitor& visitor) { PickUpAPlant(visitor); }), IsEmpty());
}

TEST_F(Together, WhoComesBackWhereTheirCarOrPlantWasLeftIsSetDownBesideIt) {
    Visitor* her = &ann;
    // As when the device is killed: its link lasts until it times out, with the car or the plant.
    const auto comeBack = [&](const std::function<void(Visitor&)>& leaveItHere) {
        leaveItHere(*her);
        day.Pass(11s);  // The place is stored now and then.
        // A crash, unlike Quit, gives the client no chance to hand back the car or the plant.
        her->Crash();
        day.Pass(3s);
        her = &day.Join("Ann");
        day.Pass(1.5s);
        return her->Position();
    };
    const Vector3 fromCar = comeBack([&](Visitor& visitor) {
        TakeACar(visitor);
        visitor.hands.KeyDown("w");
        day.Pass(0.6s);
        visitor.hands.KeyUp("w");
        day.Pass(1s);
    });
    // Standing on top would give a greater height. Low down and within 3 of the car means beside
    // it.
    EXPECT_LT(fromCar.y, 0.3F) << "on the roof";
    EXPECT_LT(Distance(fromCar, her->The<Interactable_Vehicle>().object().Position()), 3);

    const Vector3 fromPlant = comeBack([&](Visitor& visitor) {
        PickUpAPlant(visitor);
        Stand(visitor, openLawn, 0);
    });
    EXPECT_LT(fromPlant.y, 0.3F) << "on the plant";
    EXPECT_LT(Distance(fromPlant, openLawn), 2);
}

TEST_F(Together, ADriverHoldsOneSeatOnlyAndFreesItByLeaving) {
    const auto cars = ann.Do([] { return FindAllInScene<Interactable_Vehicle>(); });
    // The second car is asked for before the first has answered, and the server must leave its
    // seat empty.
    ann.Do([&] {
        cars[0]->Interact();
        cars[1]->Interact();
    });
    day.Pass(0.5s);
    EXPECT_FALSE(On(day.server(), cars[1]->Identity()).object().Get<Interactable_Vehicle>().driver);

    ann.Quit();
    day.Pass(1s);
    // Once the driver is gone, Ben's copy of the car must be at its plain scale, and its seat free
    // to take.
    EXPECT_EQ(ben.The<Interactable_Vehicle>().object().LocalScale(), Vector3::one);
    TakeACar(ben);
    EXPECT_TRUE(ben.player().vehicle);
}

TEST_F(Together, AClickOnOnesOwnHatThrowsItForAllToSee) {
    const Player& copy = *ann.SeenBy(ben);
    const SceneObject& thrown = copy.object().Get<ThrowHat>().hat->object();
    // Only Ann's own device can throw her hat by a click; the copy that Ben sees has nothing to
    // click on.
    EXPECT_FALSE(copy.object().FindInChildren<HatThrowInteract>());
    ann.ClickAt(ann.Position() + Vector3::up * 1.17F);
    ASSERT_TRUE(day.Await([&] { return thrown.Position().y > 2.3F; }, 2s));
    // The worn hat is hidden while the thrown one flies, so that Ben never sees two.
    EXPECT_FALSE(copy.skeletonConnections->hatGO->IsActive());

    // A second throw in mid-flight must not make it forget its way home.
    ann.Do([&] { ann.player().ThrowHat(); });
    day.Pass(4s);
    EXPECT_TRUE(copy.skeletonConnections->hatGO->IsActive());
    // Back below the player and switched off, with the worn hat showing again, in spite of the
    // second throw.
    EXPECT_TRUE(thrown.IsInside(copy.object()));
    EXPECT_FALSE(thrown.IsActive());
}

TEST_F(Together, EmotesWaitForTheirQuestAndThenPlayOnceASecond) {
    ann.ClickOn("Chat");
    ann.ClickOn("Emotes Locked");
    day.Pass(0.5s);
    EXPECT_THAT(ann.VisibleText(), HasSubstr("You need to complete the Acting"));
    ann.Do([] {
        const Rect notice = RectTransform::Of(*FindObject("Emotes Locked Notice")).ScreenRect();
        for (SceneObject* emote : FindObject("Emote Row")->Children()) {
            const Rect button = RectTransform::Of(*emote).ScreenRect();
            EXPECT_FALSE(HasArea(Intersection(notice, button))) << "The notice covers " << emote->name;
        }
    });

    // Stands in for completing the quest, which would take far longer to play.
    ann.Do([&] { ann.The<UICharacterActions>().OnEmotesUnlocked.Raise(); });
    const auto seenAfter = [&](const char* emote, Duration wait) {
        ann.ClickOn(emote);
        day.Pass(wait);
        return ann.SeenBy(ben)->animator->StateName(2);
    };
    EXPECT_EQ(seenAfter("Dance", 0.5s), "Dance");
    // Dance began about 0.5 s before this Wave, less than a second, so it is refused. The next
    // Wave comes about 1.1 s after the Dance and plays.
    EXPECT_EQ(seenAfter("Wave", 0.6s), "Dance");
    EXPECT_EQ(seenAfter("Wave", 0.3s), "Wave");
}

TEST_F(Together, LeavesRustleOnlyForWhoeverIsInThem) {
    int rustles = 0;
    // Adds 1 for entering and 0 for leaving, so this counts entries alone.
    ben.Do([&] { Player::playerInLeaves.Join(ben.player(), [&](bool inside) { rustles += inside; }); });
    const Vector3 leaves = ann.Do([] { return FindObject("Leaves")->Position(); });
    ann.Teleport(leaves);
    EXPECT_TRUE(ann.SeenBy(ben)->poofLeaves->IsPlaying());
    // Ben sees the leaves fly round Ann, but the event on Ben's device is for Ben's own steps
    // only.
    EXPECT_EQ(rustles, 0);
    ben.Teleport(leaves);
    EXPECT_EQ(rustles, 1);
    ann.Teleport(openLawn);
    // Ben is still in the leaves, so the effect has to stop for Ann alone.
    EXPECT_FALSE(ann.SeenBy(ben)->poofLeaves->IsPlaying());
}

}  // namespace
}  // namespace qs
