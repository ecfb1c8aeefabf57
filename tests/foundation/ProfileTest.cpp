/*
 * Follows a profile from the client that edits it, through the server that checks it and grants
 * awards, to the other clients, the stored copy and the factions' totals. The tests act through a
 * visitor's own UserProfile, let the day pass so that messages and stores arrive, and then compare
 * the copies, which SeenBy finds on a given peer and StoredProfile in the backend. An award leaves
 * a signature in the profile's XPHistory, and that is what keeps it from being paid again.
 */
#include "engine/ui/Image.h"
#include "foundation/account/AccountManager.h"
#include "foundation/network/CannotConnect.h"
#include "foundation/profile/UserProfile.h"
#include "npc/registry/NPCManager.h"
#include "player/avatar/Player.h"
#include "support/game/OpenDay.h"

namespace qs {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// Gives the copy that belongs to the peer on which the player was looked up, so the same visitor
// has one on the server and another on Ben's client. Neither the player nor its profile may be
// null.
UserProfile& ProfileOf(Player* player) { return *player->userProfile; }

// Sends a whole new list rather than adding to the old one: after "first" and then "second" the
// store holds just "second".
void Unlock(Visitor& visitor, const char* itemId) {
    visitor.Do([&] {
        visitor.player().userProfile->UpdateWardrobeUnlocks(
            Shared<WardrobeUnlocks>::New(std::vector<MaybeText>{itemId}));
    });
}

/// An item that the campus announces, and so pays for; reported as the find of a client that says its
/// faculty is another.
void Award(Visitor& visitor, const std::string& item = "prospectus") {
    // The default item is worth 15 XP and is signed as "item:prospectus", so a second call for the
    // same account pays nothing.
    visitor.Do(
        [&] { visitor.player().userProfile->ClientAddXP(XPEventType::Item, item, Faction::animationArts); });
}

// Reads the text that the backend holds, not the server's copy in memory, so a total shows here
// only after the server has stored it.
int StoredTotal(OpenDay& day, Faction faction) {
    return FromJson<TitleData>(Json::Parse(day.backend().title.Get("TitleData")))
        .factionXPLeaderboard->TotalOf(faction);
}

// Covers three moments of storing: shortly after a change, after an outage during which changes
// were made, and at a quit that follows a change at once.
TEST(Profile, IsStoredSoonAfterAnyChangeAtQuitAndAfterAnOutage) {
    OpenDay day;
    auto& ann = day.Join("Ann");
    const std::string id = ann.PlayerId();
    const auto stored = [&] { return day.StoredProfile(id)->wardrobeUnlocks->itemIDs; };
    Unlock(ann, "first");
    day.Pass(2s);
    EXPECT_THAT(stored(), ElementsAre("first"));

    day.internet().backendIsDown = true;
    Unlock(ann, "second");
    Award(ann);
    // The outage lasts much longer than the usual wait for a store, and the visitor has to stay in
    // the world throughout.
    day.Pass(30s);
    EXPECT_TRUE(ann.IsInWorld());
    day.internet().backendIsDown = false;
    day.Pass(2s);
    EXPECT_THAT(stored(), ElementsAre("second"));
    // Exactly 15 means that the award made during the outage was neither lost nor added twice once
    // the backend returned.
    EXPECT_EQ(StoredTotal(day, ann.Profile().faction), 15);
    EXPECT_EQ(day.backend().database.Value("SELECT value FROM statistics WHERE key = 'XP'"), "15");

    // With this delay on the backend's answers and no Pass before the check, the profile is in the
    // store only if Quit itself sees the last change through.
    day.internet().delay = 0.5F;
    Unlock(ann, "third");
    ann.Quit();
    EXPECT_THAT(stored(), ElementsAre("third"));
}

TEST(Profile, AnAwardPaysOnceAcrossStaleUpdatesAndRestarts) {
    OpenDay day;
    auto& ann = day.Join("Ann");
    auto& ben = day.Join("Ben");
    // The delay is what makes the messages cross; without it each answer would arrive before the
    // next edit.
    day.network().delay = 0.2F;

    // The owner's whole profile crosses the server's answer, and a newer edit crosses the echo of it.
    Award(ann);
    day.server().Do([&] { ProfileOf(ann.SeenBy(day.server())).ServerAddBalloons(1); });
    ann.Profile().hatPrefabIndex = 1;
    ann.Do([&] { ann.player().userProfile->UpdateProfileCustomisation(); });
    Award(ann);
    // With 0.2 s each way, the profile with hat 1 reaches the server at 0.2 s and its echo is back
    // at about 0.4 s. The hat becomes 2 at 0.3 s, between the two, and the late echo must not turn
    // it back to 1.
    day.Pass(0.3s);
    ann.Profile().hatPrefabIndex = 2;
    day.Pass(0.5s);
    EXPECT_THAT(ann.VisibleText(), HasSubstr("+15 XP"));
    EXPECT_EQ(ann.player().userProfile->data->hatPrefabIndex, 2);
    // Owner, bystander and server have to agree: two awards of one item make 15 XP, and the
    // balloon that the server counted survives the owner's older profile.
    for (TestPeer* peer : std::array<TestPeer*, 3>{&ann, &ben, &day.server()}) {
        EXPECT_EQ(ProfileOf(ann.SeenBy(*peer)).data->XP, 15) << peer->options().name;
        EXPECT_EQ(ProfileOf(ann.SeenBy(*peer)).data->balloonsPopped, 1) << peer->options().name;
    }

    ann.Quit();
    auto& again = day.Join("Ann");
    // The signature came back with the stored profile, so a new start does not make the item pay
    // again.
    Award(again);
    day.Pass(1s);
    EXPECT_EQ(again.Profile().XP, 15);
    EXPECT_EQ(again.Profile().balloonsPopped, 1);
}

// The rewards that count are 5 and 20 for the starter quest and 50 for the other, 75 in all,
// however often they are claimed.
TEST(Profile, AQuestsRewardsPayOnceEachUntilItIsSigned) {
    OpenDay day;
    auto& ann = day.Join(
        "Ann", {.profile = [](ProfileData& profile) { profile.faction = Faction::visualCommunication; }});
    UserProfile& own = *ann.player().userProfile;
    // The starter quest gives 5 XP in its third step and 20 at its end, by Wren and Otis at the welcome
    // point; Cinematography 50 at its end, by Oscar in Building B.
    for (int round = 0; round < 2; ++round) {
        const Peer::Scope scope(ann);
        // The first 5 and the 20 are paid. The repeated 5 and the negative amount are refused, and
        // the whole second round adds nothing.
        for (const int xp : {5, 5, 20, -5}) own.ClientAddXPValue(xp, Faction::animationArts, "starter");
        own.ClientAddXP(XPEventType::Quest, "starter", Faction::animationArts);
    }
    day.Pass(1s);
    const Vector3 oscar =
        day.server().Do([] { return V2NPC::NPCManager::Instance->FindNPCByID("oscar")->Position(); });
    // Puts Ann beside the place where the server has Oscar, the giver of the next reward, before
    // she claims it.
    ann.Teleport(oscar + Vector3{1.2F, 0, 0});
    for (int round = 0; round < 2; ++round)
        ann.Do([&] { own.ClientAddXPValue(50, Faction::animationArts, "cinematography"); });
    day.Pass(1s);
    EXPECT_EQ(ann.Profile().XP, 75);
    EXPECT_EQ(ProfileOf(ann.SeenBy(day.server())).data->XP, 75);
    day.StopServer();  // Which first stores the totals.
    // Whatever its client says: a quest's faculty, or for a quest of the whole college the player's own.
    EXPECT_EQ(StoredTotal(day, Faction::filmArts), 50);
    EXPECT_EQ(StoredTotal(day, Faction::visualCommunication), 25);
    EXPECT_EQ(StoredTotal(day, Faction::general), 0);
    EXPECT_EQ(StoredTotal(day, Faction::animationArts), 0);
    // Paid rewards are signed by quest and number, and the quest's bare name is signed when it
    // ends. The refused claims leave no entry.
    EXPECT_THAT(day.StoredProfile(ann.PlayerId())->XPHistory->signatures,
                ElementsAre("starter reward 1", "starter reward 2", "starter", "cinematography reward 1"));
}

TEST(Profile, OthersNeverReceiveItsPrivateParts) {
    OpenDay day;
    // Both recordings begin before their visitors join, so they include what a newcomer is sent at
    // first. Ben is there when Ann arrives, while Cat finds her already present.
    day.network().RecordTraffic("Ben");
    day.network().RecordTraffic("Cat");
    day.Join("Ben");
    auto& ann =
        day.Join("Ann", {.profile = [](ProfileData& profile) {
                     // The word "private" stands in both the e-mail and the chat message, so one
                     // search covers the two.
                     profile.email = "private@larkmoor.example";
                     profile.directChats = {Shared<DirectChat>::New(
                         "X", "Xena", true, Faction::guest, std::vector{DirectChatMessage{"private words"}})};
                 }});
    Award(ann);  // Makes her the leader, whose profile goes out with the board.
    day.Pass(5s);
    day.Join("Cat");
    day.Pass(2s);
    // Shows that the leader's profile really was on the board; otherwise its private parts could
    // be missing merely because nothing was sent.
    EXPECT_EQ(day.server().Do(
                  [] { return AccountManager::Instance()->leaderboards["XP"]->leaderProfileData->nickname; }),
              "Ann");
    for (const char* other : {"Ben", "Cat"})
        EXPECT_THAT(day.network().TrafficTo(other), AllOf(HasSubstr("Ann"), Not(HasSubstr("private"))));
}

TEST(Profile, ABrokenOneIsRefusedAndChangesNothing) {
    OpenDay day;
    auto& ann = day.Join("Ann");
    // One has a part missing, one a place that is not finite, and one about 100,000 characters of
    // unlocks.
    const std::vector<std::function<void(ProfileData&)>> breakages{
        [](ProfileData& profile) { profile.XPHistory = nullptr; },
        [](ProfileData& profile) { profile.transformPosRot.position.x = infinity; },
        [](ProfileData& profile) { profile.wardrobeUnlocks->itemIDs.assign(100, std::string(1000, 'x')); }};
    for (const auto& breakage : breakages) {
        const auto forged = Shared<ProfileData>::New();
        breakage(*forged);
        // The command is called directly, so the broken profile goes to the server as it is. It
        // does not carry Ann's name, so the name would be gone there if any of the three were
        // accepted.
        ann.Do([&] { ann.player().userProfile->CmdUpdateProfileToClients(forged); });
    }
    day.Pass(1s);
    EXPECT_EQ(ProfileOf(ann.SeenBy(day.server())).data->nickname, "Ann");
}

// Ann resets in the regular way, while Ben sends the command himself with a profile that claims
// two billion XP. Both must end with the same 15 XP and one signature.
TEST(Profile, AResetLeavesAnEmptyOneInTheStoreButForItsAwards) {
    OpenDay day;
    auto& ann = day.Join("Ann");
    auto& ben = day.Join("Ben");
    for (Visitor* visitor : {&ann, &ben}) Award(*visitor);
    // Lets the awards reach the server before the resets, which have to preserve them.
    day.Pass(0.2s);
    ann.Do([&] { ann.player().userProfile->ResetProfile(); });
    ben.Do([&] {
        const auto forged = Shared<ProfileData>::New();
        forged->XP = 2'000'000'000;
        ben.player().userProfile->CmdResetProfile(forged, ben.PlayerId());
    });
    day.Pass(5s);
    EXPECT_FALSE(ann.IsInWorld());
    EXPECT_THAT(ann.VisibleText(), HasSubstr("Your profile has been reset"));
    EXPECT_THAT(ann.VisibleText(), Not(HasSubstr("Check your connection")));
    EXPECT_EQ(ann.The<CannotConnect>().icon->sprite.icon, "restore");
    EXPECT_EQ(day.StoredProfile(ann.PlayerId())->nickname, "");
    for (Visitor* visitor : {&ann, &ben}) {
        const Shared<ProfileData> stored = day.StoredProfile(visitor->PlayerId());
        // The XP and the signature are kept together: without the signature the same item could be
        // collected again after a reset.
        EXPECT_EQ(stored->XP, 15) << visitor->Name();
        EXPECT_THAT(stored->XPHistory->signatures, ElementsAre("item:prospectus")) << visitor->Name();
    }
}

}  // namespace
}  // namespace qs
