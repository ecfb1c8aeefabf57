/*
 * Checks that what one visitor does shows alike for the others, on the server and in what is
 * stored. Each test opens its own OpenDay, acts through a visitor's hands or directly inside that
 * peer's Do, and lets time pass so that commands and routines can run before anything is checked.
 * Every peer has its own copy of each avatar and object: SeenBy and Named pick the copy in a given
 * peer, and a command sent from a peer must be handed that peer's copies. Visitors who join late
 * or quit test whether state outlasts the moment it changed.
 */
#include "campus/GroundPlan.h"
#include "engine/core/RecordJson.h"
#include "engine/core/Time.h"
#include "foundation/account/AccountManager.h"
#include "foundation/account/TitleData.h"
#include "foundation/profile/UserProfile.h"
#include "player/avatar/Player.h"
#include "player/avatar/Story.h"
#include "player/vehicles/Interactable_Vehicle.h"
#include "player/wardrobe/WardrobeItem.h"
#include "support/TestPeer.h"
#include "support/game/OpenDay.h"
#include "world/Stories.h"
#include "world/balloons/Balloon.h"
#include "world/balloons/BalloonPlayer.h"
#include "world/interactables/DungeonSpawn.h"
#include "world/interactables/Interactable_OpenDayCoffee.h"
#include "world/interactables/Interactable_PotPlant.h"
#include "world/sticky_notes/StickyNoteData.h"
#include "world/sticky_notes/StickyNoteManager.h"

namespace qs {
namespace {

using namespace testing;

/// Moves game time on at once; its routines catch up in the next frame.
void PassQuickly(TestPeer& peer, int seconds) {
    // Service names no peer, so it is the surrounding Do that decides whose clock moves.
    peer.Do([&] { Service<Clock>().now += seconds; });
}

TEST(Cars, AreDrivenOffTheGreenAndPutBackInsideIt) {
    OpenDay day;
    auto& ann = day.Join("Ann");
    auto& ben = day.Join("Ben");
    WalkUpAndClick(day, ann, Named(ann, "Car 1"), 0.4F);
    ASSERT_TRUE(ann.player().vehicle);
    // A car that is being driven is hidden by scaling it to zero, and the driver's avatar holds
    // the drive action instead.
    EXPECT_EQ(Named(ben, "Car 1").LocalScale(), Vector3::zero);
    EXPECT_THAT(HeldActions(*ann.SeenBy(ben)), ElementsAre(Player::driveAction));

    // Ben tries to take the car that Ann is driving. He must not get it, which is checked after
    // she is out.
    ben.Do([&] { Named(ben, "Car 1").Get<Interactable_Vehicle>().Interact(); });
    day.network().delay = 0.05F;  // Steps pass before the seat is given back.
    ann.hands.KeyDown("w");
    // The key stays down, so Ann drives on until she crosses the edge and loses the car. The log
    // must then show the exit and no refused one, even though the delay leaves her moving for some
    // steps.
    ASSERT_TRUE(day.Await([&] { return !ann.player().vehicle; }));
    day.Pass(1s);
    EXPECT_FALSE(ben.player().vehicle);
    EXPECT_EQ(Named(ben, "Car 1").LocalScale(), Vector3::one);
    EXPECT_NEAR(Named(ben, "Car 1").Position().z, 30, 0.01F);
    EXPECT_THAT(day.server().LogText(), HasSubstr("Vehicle Exited"));
    EXPECT_THAT(day.server().LogText(), Not(HasSubstr("Cannot exit vehicle")));
}

TEST(Cars, ComeBackWhenTheirDriverIsGone) {
    OpenDay day;
    auto& ann = day.Join("Ann");
    WalkUpAndClick(day, ann, Named(ann, "Car 2"), 0.4F);
    ASSERT_TRUE(ann.player().vehicle);
    // Ann quits while still seated, so nobody asks for the car to be given back; the server has to
    // restore it by itself.
    ann.Quit();
    day.Pass(1s);
    EXPECT_EQ(Named(day.server(), "Car 2").LocalScale(), Vector3::one);
}

TEST(PotPlants, GoBackToTheirPointAnHourAfterTheLastPutDown) {
    OpenDay day;
    auto& ann = day.Join("Ann");
    const std::size_t count = Every<Interactable_PotPlant>(ann).size();
    // A Ref can be tested after the plant has been destroyed, which the checks further down depend
    // on. The home position is copied, as the plant is about to be moved.
    const Ref<Interactable_PotPlant> plant = Every<Interactable_PotPlant>(ann).at(0);
    const Vector3 home = plant->object().Position();
    // Picks the plant up or puts it down, depending on whether Ann is holding it.
    const auto toggle = [&] {
        ann.Do([&] { plant->Interact(); });
        day.Pass(1s);
    };
    const auto wait = [&](int seconds) {
        PassQuickly(day.server(), seconds);
        day.Pass(2s);
    };

    WalkUpAndClick(day, ann, plant->object(), 0.3F);
    ASSERT_TRUE(ann.player().isHolding);
    ann.Teleport({10, 0, 25});
    toggle();
    EXPECT_LT(Distance(plant->object().Position(), {10, 0, 25}), 1);
    // More than an hour goes by from the first time the plant is put down to the second, but 1000
    // seconds of it in Ann's hands. The hour must start afresh at the second.
    wait(3000);
    toggle();
    wait(1000);
    toggle();
    // With the second spent in toggle and the two in wait, this makes 3593 seconds since the plant
    // was put down, just under the hour. The next wait brings it to 3605 and the plant goes.
    wait(3590);
    ASSERT_TRUE(plant);
    wait(10);
    EXPECT_FALSE(plant);

    // A new plant replaces the old one, so the number is unchanged and the last in the list stands
    // exactly at the old starting point.
    const auto plants = Every<Interactable_PotPlant>(ann);
    ASSERT_EQ(plants.size(), count);
    EXPECT_EQ(plants.back()->object().Position(), home);
}

TEST(Coffee, GivesOneStickerAndIsGoneForEveryone) {
    OpenDay day;
    auto& ann = day.Join("Ann");
    auto& coffee = Named(ann, "Cafeteria's coffee").Get<Interactable_OpenDayCoffee>();
    ASSERT_TRUE(ann.WalkTo(coffee.object().Position(), 90s, 1.3F));
    // Both calls are made before any time passes, so the second comes while the first is still
    // being dealt with; only one sticker may result.
    ann.Do([&] {
        coffee.Interact();
        coffee.Interact();
    });
    // Ben joins after the coffee was taken and must find it gone as well.
    auto& ben = day.Join("Ben");
    EXPECT_EQ(ann.Profile().passportStickerProgression->passportStickerProgression.size(), 1U);
    EXPECT_FALSE(Named(ann, "Cafeteria's coffee").IsActive());
    EXPECT_FALSE(Named(ben, "Cafeteria's coffee").IsActive());
}

TEST(Dungeon, CountsTheSecondsOfEveryVisit) {
    OpenDay day;
    auto& ann = day.Join("Ann");
    auto& zone = ann.The<DungeonSpawn>();
    ann.Teleport(zone.object().Position());
    // The visits last 99 and 137 seconds, 236 together, and the item is still locked; four more
    // make 240 and unlock it. The ten seconds outside would already have taken the total to 246,
    // so time away must not count. Whole minutes alone would come to only 180.
    day.Pass(99s);
    ann.Teleport(plan::start.position);
    day.Pass(10s);
    ann.Teleport(zone.object().Position());
    day.Pass(137s);
    EXPECT_FALSE(zone.wardrobeItem->itemUnlocked);
    day.Pass(4s);
    EXPECT_THAT(ann.VisibleText(), HasSubstr(zone.wardrobeItem->itemName));
}

TEST(Balloons, APopperTakesAnothersBalloonAndIsCredited) {
    OpenDay day;
    auto& ben = day.Join("Ben", Owning({}, {"popper"}));
    // The two stand six apart, so the balloon is still whole when it is first checked.
    ben.Teleport({10, 0, 28});
    auto& ann = day.Join("Ann", Owning({}, {"balloon"}));
    ann.Teleport({10, 0, 22});
    day.Pass(2s);
    const SceneObject& seenByBen = ann.SeenBy(ben)->balloonPlayer->object();
    EXPECT_EQ(seenByBen.LocalScale(), Vector3::one);

    // Walking up to Ann is enough: nothing here reports the pop by hand. Ann loses the item, Ben
    // gets the credit, and his copy of her balloon shrinks to zero.
    ASSERT_TRUE(ben.WalkTo(ann.Position()));
    day.Pass(2s);
    EXPECT_FALSE(ItemOf(ann, "balloon").item.isGained);
    EXPECT_EQ(ben.Profile().balloonsPopped, 1);
    EXPECT_EQ(seenByBen.LocalScale(), Vector3::zero);

    ann.Quit();
    day.Pass(1s);
    // The balloon that went with Ann's avatar must leave with her, so only Ben's own remains.
    EXPECT_EQ(Every<BalloonPlayer>(ben).size(), 1U);
}

TEST(Balloons, APopCountsOnlyWithABalloonOutAndAPopperOnBesideItAndOnceForEachBalloon) {
    OpenDay day;
    auto& ben = day.Join("Ben", Owning({}, {"popper"}));
    auto& eve = day.Join("Eve", Owning({"balloon"}));
    const Vector3 beside = openLawn - Vector3{4, 0, 0};  // Near, but clear of the balloon.
    eve.Teleport(openLawn);
    ben.Teleport(beside);
    // Sends the command straight from Eve's side without any balloon being touched, so it is up to
    // the server to decide whether the pop counts. The popper passed is Eve's copy of Ben.
    const auto report = [&] {
        Player* popper = ben.SeenBy(eve);
        eve.Do([&] { eve.player().CmdBalloonPopped(popper); });
        day.Pass(1s);
    };
    const auto popped = [&] { return ben.SeenBy(day.server())->userProfile->data->balloonsPopped; };

    // Three reports that must not count: no balloon out, then a balloon but no popper on, then
    // both but Ben 30 metres away.
    report();
    ToggleItem(eve, "balloon");
    ToggleItem(ben, "popper");
    day.Pass(2s);
    report();
    ToggleItem(ben, "popper");
    ben.Teleport(openLawn - Vector3{30, 0, 0});
    report();
    EXPECT_EQ(popped(), 0);
    EXPECT_THAT(day.server().LogText(), HasSubstr("m from the balloon, out of reach"));

    ben.Teleport(beside);
    // The first report uses up the balloon, so the second finds none and the count stays at 1. The
    // stored profile and the statistics must agree.
    report();
    report();
    day.Pass(2s);
    EXPECT_EQ(popped(), 1);
    EXPECT_EQ(day.StoredProfile(ben.PlayerId())->balloonsPopped, 1);
    EXPECT_EQ(day.backend().database.Value("SELECT sum(value) FROM statistics WHERE key = 'Balloons'"), "1");

    // After these two toggles a balloon is out again, so the next report counts as a second pop.
    ToggleItem(eve, "balloon");
    ToggleItem(eve, "balloon");
    report();
    EXPECT_EQ(popped(), 2);

    // Out again at once, many times over: no faster than a balloon can be had again.
    const int balloonAction = ItemOf(eve, "balloon").item.actionID;
    // All 500 rounds run in one Do with no time between them. None of them counts, so the total
    // stays at 2.
    eve.Do([&] {
        for (int i = 0; i < 500; ++i) {
            eve.player().CmdTriggerAction(balloonAction, false, true, Player::TriggerActionType::Enable);
            eve.player().CmdBalloonPopped(ben.SeenBy(eve));
        }
    });
    day.Pass(1s);
    EXPECT_EQ(popped(), 2);
    EXPECT_THAT(day.server().LogText(), HasSubstr("sooner than a balloon can be had again"));

    // Switching everything off puts the balloon away, as its own action does.
    day.Pass(3s);
    // The balloon comes out and is put away again before the report, which therefore finds none.
    eve.Do([&] {
        eve.player().CmdTriggerAction(balloonAction, false, true, Player::TriggerActionType::Enable);
        eve.player().CmdTriggerAction(Player::allActions, true, false, Player::TriggerActionType::Disable);
    });
    report();
    EXPECT_EQ(popped(), 2);
}

TEST(Balloons, TheStandGivesOneAtATimeAndUsesItAgain) {
    OpenDay day;
    auto& ann = day.Join("Ann", Owning({"popper"}));
    // Steps up to the stand and goes straight back to the start, so each call is one complete
    // visit.
    const auto visitStand = [&] {
        ann.Teleport(plan::nooks[1].Offset({0, 0, 1.1F}).position);
        ann.Teleport(plan::start.position);
        day.Pass(2s);
    };
    visitStand();
    visitStand();
    ASSERT_EQ(Every<Balloon>(ann).size(), 1U);
    // Kept to compare identity later: the same object must come back, not a new one that looks the
    // same.
    const Balloon* first = Every<Balloon>(ann)[0];
    EXPECT_LT(Distance(first->balloonHitBox->Position(), ann.Position()), 2.5F);

    // Taking out the popper costs Ann her balloon, and it is no longer found in the scene. With
    // the popper away, another visit brings back the same object.
    ToggleItem(ann, "popper");
    day.Pass(2s);
    EXPECT_THAT(Every<Balloon>(ann), IsEmpty());
    ToggleItem(ann, "popper");
    visitStand();
    EXPECT_THAT(Every<Balloon>(ann), ElementsAre(first));
}

TEST(StickyNotes, AreWrittenStoredAndReadAfterARestart) {
    OpenDay day;
    auto& ann = day.Join("Ann", Owning({}, {"notepad"}));
    ann.Teleport({10, 0, 25});
    ann.Do([&] { ann.player().SetStickyNote({ann.Position(), {}}, {-1, 0}); });
    ann.ClickOn("Write a note");
    ann.ClickOn("First phrase");
    ann.ClickOn("Look out for");
    ann.ClickOn("Stick it here");
    // Gives the note time to be stored before Ann leaves and the server stops, since only stored
    // data survives the restart.
    day.Pass(3s);
    ann.Quit();
    day.StopServer();
    day.StartServer();

    auto& ben = day.Join("Ben");
    // Even with the update raised by hand, there must be exactly one note, not a second copy.
    day.server().Do([] { AccountManager::OnTitleDataUpdated.Raise(); });
    day.Pass(1s);
    ASSERT_EQ(Every<StickyNote>(ben).size(), 1U);
    WalkUpAndClick(day, ben, Every<StickyNote>(ben)[0]->object(), 0.3F);
    EXPECT_THAT(ben.VisibleText(), AllOf(HasSubstr("Look out for this view!"), HasSubstr("Upvotes: 0")));
}

TEST(StickyNotes, AVisitorHasOnlyAFewUpAtATime) {
    OpenDay day;
    auto& eve = day.Join("Eve");
    auto& ann = day.Join("Ann");
    const int each = day.server().Do([] { return StickyNoteManager::Instance->notesEach; });
    const auto write = [&](Visitor& writer) {
        const Vector3 feet = writer.Position() + Vector3::up * 0.05F;
        writer.Do([&] { writer.player().SetStickyNote({feet, {}}, {}); });
    };
    // The loop includes the limit itself, so Eve writes one note too many and the last is refused.
    // Ann writes after that and succeeds, which shows that the limit is held per visitor.
    for (int note = 0; note <= each; ++note) write(eve);
    write(ann);
    day.Pass(1s);

    const auto writtenBy = [&](Visitor& writer) {
        const std::string id = writer.PlayerId();
        return day.server().Do([&] {
            // The last argument is a projection, so the owner's ID of each note is compared with
            // the writer's.
            return std::ranges::count(AccountManager::Instance()->titleData->availableStickyNotes, id,
                                      [](const auto& data) { return data->ownerBackendID; });
        });
    };
    EXPECT_EQ(writtenBy(eve), each);
    EXPECT_EQ(writtenBy(ann), 1);
    EXPECT_EQ(Every<StickyNote>(ann).size(), std::size_t(each) + 1);
    EXPECT_THAT(day.server().LogText(), HasSubstr("Eve has " + std::to_string(each) + " notes up already"));
}

TEST(StickyNotes, LiveForSevenCalendarDays) {
    OpenDay day({.prepare = [](OpenDay& opening) {
        TitleData data;
        // Dates are written as year, month and day in one number. The test's day is 14 March 2026,
        // so the 8th is the seventh day counting both ends, and the 7th is one too many. The
        // others are a date in the previous year and no date at all.
        for (const int date : {20260308, 20260307, 20251231, 0}) {
            data.availableStickyNotes.push_back(Shared<StickyNoteData>::New(std::to_string(date), "", date));
        }
        opening.backend().title.Set("TitleData", ToJson(data).ToText());
    }});
    day.Pass(3s);
    EXPECT_EQ(Every<StickyNote>(day.server()).size(), 1U);
    // Expired notes must disappear from the stored data too, not just from the world. Each note's
    // date also serves as its first text, so a search for the date finds it.
    EXPECT_THAT(day.backend().title.Get("TitleData"),
                AllOf(HasSubstr("20260308"), Not(HasSubstr("20260307"))));
}

}  // namespace

}  // namespace qs
