#include "engine/animation/Animator.h"
#include "engine/core/RecordJson.h"
#include "engine/net/NetworkClient.h"
#include "engine/net/Protocol.h"
#include "foundation/account/TitleData.h"
#include "foundation/profile/UserProfile.h"
#include "foundation/services/TravelToScene.h"
#include "npc/behaviour/NPCControl.h"
#include "npc/behaviour/NPCDialogueChain.h"
#include "npc/registry/NPCManager.h"
#include "player/avatar/Story.h"
#include "player/vehicles/Interactable_Vehicle.h"
#include "world/Stories.h"
#include "world/interactables/Interactable_OpenDayCoffee.h"
#include "world/interactables/Interactable_PotPlant.h"
#include "world/sticky_notes/StickyNoteManager.h"

namespace qs {
namespace {

using testing::HasSubstr;
using testing::Not;

/// A hostile visitor, Eve, and an honest one who watches.
class Reach : public testing::Test {
protected:
    /// What a command might pay that it should not: the totals of both on the server and as stored, the
    /// statistics that the boards show, and the faculties' totals.
    std::string Ledger() {
        day.Pass(3s);  // Whatever was paid has been stored by now.
        std::string ledger =
            day.backend()
                .database.Value("SELECT group_concat(account || key || value) FROM statistics")
                .value_or("");
        const auto title = FromJson<TitleData>(Json::Parse(day.backend().title.Get("TitleData")));
        ledger += " | " + ToJson(*title.factionXPLeaderboard).ToText();
        for (Visitor* visitor : {&eve, &ann}) {
            const ProfileData& served = *visitor->SeenBy(day.server())->userProfile->data.Get();
            const Shared<ProfileData> stored = day.StoredProfile(visitor->PlayerId());
            ledger += Format(" | {} {} {} {} {}", visitor->Name(), served.XP, served.balloonsPopped,
                             stored->XP, stored->balloonsPopped);
        }
        return ledger;
    }

    SceneObject& Npc(TestPeer& peer, const std::string& id) {
        return *peer.Do([&] { return Ref<SceneObject>(NPCManager::Instance->FindNPCByID(id)); });
    }

    OpenDay day;
    Visitor& eve = day.Join("Eve");
    Visitor& ann = day.Join("Ann");
};

TEST_F(Reach, WhatLiesOutOfReachIsLeftAsItWas) {
    const std::string before = Ledger();
    auto& coffee = eve.The<Interactable_OpenDayCoffee>();
    auto& plant = eve.The<Interactable_PotPlant>();
    auto& car = eve.The<Interactable_Vehicle>();
    const SceneObject& wren = Npc(eve, "wren");
    Stand(eve, openLawn, 0);
    ASSERT_GT(Distance(eve.Position(), coffee.object().Position()), 20);
    ASSERT_GT(Distance(eve.Position(), plant.object().Position()), 20);
    ASSERT_GT(Distance(eve.Position(), wren.Position()), 20);
    ASSERT_GT(Distance(eve.Position(), car.object().Position()), 20);
    const auto notes = [&] { return Every<StickyNote>(day.server()).size(); };
    const std::size_t notesBefore = notes();

    eve.Do([&] {
        Player& player = eve.player();
        player.CmdClaimCoffee(&coffee.Identity());
        player.CmdPickupItem(&plant.Identity());
        player.CmdNPCStrikeAPose(wren.Get<NPCDialogueChain>().Record().uniqueID,
                                 wren.Position() + Vector3::up);
        player.CmdSetStickyNote({coffee.object().Position(), {}}, {});
        player.CmdEnterVehicle(&car.Identity());
    });
    day.Pass(1s);
    EXPECT_TRUE(Named(ann, coffee.object().name).IsActive());
    EXPECT_FALSE(plant.Identity().HasAuthority());
    EXPECT_FALSE(eve.player().isHolding);
    EXPECT_FALSE(Npc(day.server(), "wren").Get<NPCControl>().strikingAPose);
    EXPECT_EQ(notes(), notesBefore);
    EXPECT_FALSE(eve.player().vehicle);
    EXPECT_EQ(Named(ann, car.object().name).LocalScale(), Vector3::one);  // Still parked for anyone.

    // Beside the lecturer, with the camera far beyond the photo rig.
    Stand(eve, wren.Position() + Vector3{1.5F, 0, 0}, 0);
    const Vector3 farLens = eve.Position() + Vector3{0, 1, 30};
    eve.Do([&] { eve.player().CmdNPCStrikeAPose(wren.Get<NPCDialogueChain>().Record().uniqueID, farLens); });
    day.Pass(1s);
    EXPECT_FALSE(Npc(day.server(), "wren").Get<NPCControl>().strikingAPose);
    EXPECT_THAT(day.server().LogText(), HasSubstr("m from its camera, out of reach"));
    EXPECT_EQ(Ledger(), before);
}

TEST_F(Reach, APoseGoesNoFurtherThanTheAvatarCouldHaveGone) {
    auto& coffee = eve.The<Interactable_OpenDayCoffee>();
    Stand(eve, openLawn, 0);
    const auto served = [&] { return eve.SeenBy(day.server())->object().Position(); };

    // A jump to the coffee, and the claim straight after it.
    eve.Do([&] {
        eve.player().TransportPlayer(coffee.object().Position() + Vector3{1, 0, 0});
        eve.player().ClaimCoffee(coffee.Identity());
    });
    day.Pass(0.5s);
    EXPECT_TRUE(Named(ann, coffee.object().name).IsActive());
    EXPECT_LT(Distance(served(), openLawn), 1);
    EXPECT_THAT(day.server().LogText(), HasSubstr("reported a pose"));

    // A size that the game never gives an avatar.
    Stand(eve, openLawn, 0);
    eve.Do([&] { eve.player().object().SetLocalScale(Vector3::one * 50); });
    day.Pass(1s);
    EXPECT_EQ(eve.SeenBy(ann)->object().LocalScale(), Vector3::one);

    // A carried plant posed far off, and grown.
    eve.Do([&] { eve.player().object().SetLocalScale(Vector3::one); });
    auto& plant = eve.The<Interactable_PotPlant>();
    Stand(eve, plant.object().Position() + Vector3{0.9F, 0, 0}, 0);
    eve.Do([&] { eve.player().TogglePickupItem(plant.Identity()); });
    day.Pass(1s);
    ASSERT_TRUE(plant.Identity().HasAuthority());
    eve.Do([&] {
        const Pose far{{5000, 3000, 5000}, {}};
        const std::string report = ToWire(&plant.Identity(), std::uint32_t(1) << 30, far, Vector3::one * 50);
        Service<NetworkClient>().SendFramed(Framed(Op::OwnerPose, report), Channel::Reliable);
    });
    day.Pass(1s);
    const SceneObject& seen = *ann.Do([&] { return Ref(&Network::Find(plant.Identity().Id())->object()); });
    EXPECT_LT(Distance(seen.Position(), eve.Position()), 3);
    EXPECT_EQ(seen.LocalScale(), Vector3::one);
    EXPECT_THAT(day.server().LogText(), HasSubstr("away from whoever carries it"));
}

// Each refused report is timed from the last pose taken; counting that time again at each report would let a
// run of them buy a jump.
TEST_F(Reach, RefusedReportsBuyNoJump) {
    Stand(eve, openLawn, 0);
    day.Pass(1.5s);  // At rest, so the whole allowance is there.
    const auto served = [&] { return eve.SeenBy(day.server())->object().Position(); };
    std::uint32_t sequence = std::uint32_t(1) << 30;  // Past the client's own reports.
    const auto report = [&](Vector3 place) {
        eve.Do([&] {
            const std::string bytes =
                ToWire(&eve.player().Identity(), ++sequence, Pose{place, {}}, Vector3::one);
            Service<NetworkClient>().SendFramed(Framed(Op::OwnerPose, bytes), Channel::Reliable);
        });
        day.Pass(20ms);
    };
    const Vector3 first = openLawn + Vector3{16, 0, 0};
    report(first);
    day.Pass(100ms);
    ASSERT_LT(Distance(served(), first), 0.5F);

    for (int i = 0; i < 20; ++i) report(openLawn + Vector3{80, 0, 0});
    // Half a second on foot from the first jump's end, with what was left of the allowance, is well short.
    report(first + Vector3{15, 0, 0});
    day.Pass(100ms);
    EXPECT_LT(Distance(served(), first), 0.5F);
}

// A move that the server does not take, such as one that a stalled line or a way of moving that the limit
// does not know could bring, must not leave the owner out of step for good.
TEST_F(Reach, AnOwnerWhosePoseWasRefusedIsPutBackAndPlaysOn) {
    Stand(eve, openLawn, 0);
    const auto served = [&] { return eve.SeenBy(day.server())->object().Position(); };
    eve.Do([&] { eve.player().TransportPlayer(openLawn + Vector3{20, 0, 0}); });
    day.Pass(1s);
    EXPECT_LT(Distance(eve.Position(), openLawn), 1);
    EXPECT_LT(Distance(served(), eve.Position()), 0.5F);

    // The next step goes on from there, and everyone sees it.
    const Vector3 step = eve.Position() + Vector3{2, 0, 0};
    eve.Do([&] { eve.player().TransportPlayer(step); });
    day.Pass(1s);
    EXPECT_LT(Distance(served(), step), 0.5F);
    EXPECT_LT(Distance(eve.SeenBy(ann)->object().Position(), step), 0.5F);
}

TEST_F(Reach, EveryWayThatTheGameMovesAVisitorAtOnceIsTaken) {
    Stand(ann, openLawn, 0);
    const auto arrives = [&](const char* how, const std::function<void()>& move) {
        ann.Do(move);
        day.Pass(6s);
        EXPECT_LT(Distance(ann.SeenBy(day.server())->object().Position(), ann.Position()), 0.5F) << how;
    };
    arrives("a respawn", [&] { ann.player().Respawn(true); });
    arrives("a portal", [&] { ann.player().PortalOutOfHere(); });
    for (TravelToScene* link : ann.Do([] { return FindAllInScene<TravelToScene>(); })) {
        arrives(link->areaName.c_str(), [link] { link->Travel(); });
    }
    EXPECT_THAT(day.server().LogText(), Not(HasSubstr("reported a pose")));
}

TEST_F(Reach, OnlyAnNpcThatAQuestCallsComesWhenCalled) {
    eve.Do([&] { eve.player().CmdQueueUpForNPCVisit("wren"); });
    day.Pass(3s);
    const NPCControl& wren = Npc(day.server(), "wren").Get<NPCControl>();
    EXPECT_TRUE(wren.playersQueuedToVisit.empty());
    EXPECT_FALSE(wren.stalkingPlayer);
    EXPECT_THAT(day.server().LogText(), HasSubstr("[Eve] called 'wren', whom no quest calls"));

    eve.Do([&] { eve.player().CmdQueueUpForNPCVisit("sagewick"); });
    day.Pass(0.5s);
    EXPECT_EQ(Npc(day.server(), "sagewick").Get<NPCControl>().playersQueuedToVisit.size(), 1U);
}

}  // namespace
}  // namespace qs
