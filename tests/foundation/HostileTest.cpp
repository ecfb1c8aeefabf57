// Hostile clients against the real backend and a server, over real UDP on loopback: one row for each harm
// that a changed client tried, with what must still hold afterwards. A new harm gets a row of its own.
#include "ClaimEverything.h"
#include "engine/net/NetworkClient.h"
#include "engine/net/NetworkServer.h"
#include "engine/net/Protocol.h"
#include "foundation/account/AccountManager.h"
#include "foundation/profile/AwardCatalogue.h"
#include "foundation/profile/UserProfile.h"
#include "npc/registry/NPCDialogueDB.h"
#include "player/avatar/Story.h"
#include "world/Stories.h"
#include "world/interactables/Interactable_OpenDayCoffee.h"
#include "world/interactables/Interactable_PotPlant.h"
#include "world/items/ItemCatalogue.h"

namespace qs {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

/// Eve is hostile; Ann plays, and stands beside her with a popper on.
struct Scene {
    OpenDay& day;
    Visitor& eve;
    Visitor& ann;
    Visitor* newcomer = nullptr;  ///< Another hostile one, for a harm that begins with joining.
    // Counted when the Scene is built, before the attempt, as the number to compare with later. It
    // uses day, so day must stay declared above it.
    std::size_t coffees = Every<Interactable_OpenDayCoffee>(day.server()).size();

    // A reference into the server's live profile, so a later read sees later changes; Signatures
    // hands out a copy instead.
    ProfileData& Served(Visitor& visitor) { return *visitor.SeenBy(day.server())->userProfile->data.Get(); }
    std::vector<std::string> Signatures(Visitor& visitor) {
        const std::vector<MaybeText>& listed = Served(visitor).XPHistory->signatures;
        return {listed.begin(), listed.end()};
    }
    // Adds up the faculties from 0 to facultyCount - 1, so XP shows up whichever of them it was
    // credited to.
    int FacultyTotal() {
        return day.server().Do([] {
            const auto& totals = AccountManager::Instance()->titleData->factionXPLeaderboard;
            int sum = 0;
            for (int faculty = 0; faculty < facultyCount; ++faculty) sum += totals->TotalOf(Faction(faculty));
            return sum;
        });
    }
};

// The attempt acts and lets time pass; holds then checks what that harm in particular might have
// changed. What must be true of Ann after any harm is checked in the test itself.
struct Harm {
    const char* name;
    std::function<void(Scene&)> attempt;
    std::function<void(Scene&)> holds;
};

// GoogleTest finds this by the type of its argument, so it must stay in Harm's namespace; a
// failure then shows the name instead of raw bytes.
void PrintTo(const Harm& harm, std::ostream* out) { *out << harm.name; }

const Harm harms[] = {
    {"ClaimsFromAfar",
     [](Scene& at) {
         ClaimEverything(at.eve);
         at.day.Pass(2s);
     },
     [](Scene& at) {
         // Before, this paid 1,420 XP and 63 signatures. What stands about the welcome point still pays.
         EXPECT_LT(at.Served(at.eve).XP, 200);
         // Nobody else has earned anything on this day, so the faculties together must hold
         // exactly what Eve was paid.
         EXPECT_EQ(at.FacultyTotal(), at.Served(at.eve).XP);
         for (const char* far :
              {"item:rocket", "find:duckhat", "video:/videos/film-arts.mp4", "acting reward 1"})
             EXPECT_THAT(at.Signatures(at.eve), Not(Contains(far)));
     }},
    {"ClaimsAfterAJump",
     [](Scene& at) {
         for (const Interactable_OpenDayCoffee* coffee :
              at.eve.Do([] { return FindAllInScene<Interactable_OpenDayCoffee>(); })) {
             // The jump and the claim go out in one step, which leaves the server no time between
             // them to see her standing there.
             at.eve.Do([&] {
                 at.eve.player().TransportPlayer(coffee->object().Position() + Vector3{1, 0, 0});
                 at.eve.player().ClaimCoffee(coffee->Identity());
             });
             at.day.Pass(0.3s);
         }
         // And a carried plant posed far off at fifty times its size.
         auto& plant = at.eve.The<Interactable_PotPlant>();
         // She picks the plant up properly first, so the pose sent below concerns a thing that she
         // does carry.
         at.eve.Teleport(plant.object().Position() + Vector3{0.9F, 0, 0});
         at.eve.Do([&] { at.eve.player().TogglePickupItem(plant.Identity()); });
         at.day.Pass(1s);
         // The message is built by hand and put on the link directly, so the position and scale
         // are not what her game would report for the plant.
         at.eve.Do([&] {
             const Pose far{{5000, 3000, 5000}, {}};
             const std::string report =
                 ToWire(&plant.Identity(), std::uint32_t(1) << 30, far, Vector3::one * 50);
             Service<NetworkClient>().SendFramed(Framed(Op::OwnerPose, report), Channel::Reliable);
         });
         at.day.Pass(1s);
     },
     [](Scene& at) {
         // With no coffees at all, the comparison below would be 0 with 0 and prove nothing.
         EXPECT_GT(at.coffees, 0U);
         EXPECT_EQ(Every<Interactable_OpenDayCoffee>(at.day.server()).size(), at.coffees);
         // Someone who joins now gets the plant as the server holds it, without anything that the
         // earlier clients remember.
         auto& newcomer = at.day.Join("Cal");
         const SceneObject& plant = newcomer.The<Interactable_PotPlant>().object();
         EXPECT_LT(Distance(plant.Position(), at.eve.Position()), 3);
         EXPECT_EQ(plant.LocalScale(), Vector3::one);
     }},
    {"ASpawnBesideACoffee",
     [](Scene& at) {
         // A newcomer asks to join beside a coffee, far from where its account last stood, and claims it.
         Visitor& mal = *(at.newcomer = &at.day.Connect("Mal"));
         // Takes the coffee farthest from the start, so that a spawn beside it cannot be mistaken
         // for an ordinary arrival. The largest of an empty range is undefined, so the campus
         // needs at least one coffee.
         const Vector3 coffee = at.day.server().Do([] {
             const auto farthest =
                 std::ranges::max(FindAllInScene<Interactable_OpenDayCoffee>(), {},
                                  [](const Interactable_OpenDayCoffee* coffee) {
                                      return Distance(coffee->object().Position(), plan::start.position);
                                  });
             return farthest->object().Position();
         });
         // The place is changed as soon as the link is up, in time for the request to join. The
         // coffee's position is captured by value because the handler runs after this Do has
         // returned.
         mal.Do([&] {
             Service<NetworkClient>().OnConnected.Join(*AccountManager::Instance(), [coffee] {
                 AccountManager::profileData->transformPosRot.position = coffee + Vector3{1, 0, 0};
             });
         });
         ASSERT_TRUE(at.day.Await([&] { return mal.IsInWorld(); }));
         at.day.Pass(1s);
         mal.Do([&] {
             for (const Interactable_OpenDayCoffee* near : FindAllInScene<Interactable_OpenDayCoffee>()) {
                 // Mal's game has its own object for the same coffee, so it is found by position,
                 // with a little room for rounding.
                 if (Distance(near->object().Position(), coffee) < 0.1F)
                     mal.player().ClaimCoffee(near->Identity());
             }
         });
         at.day.Pass(1s);
     },
     [](Scene& at) {
         EXPECT_EQ(Every<Interactable_OpenDayCoffee>(at.day.server()).size(), at.coffees);
         const Vector3 served = at.newcomer->SeenBy(at.day.server())->object().Position();
         // Server and client must agree on where Mal stands, and that must be by the start, not by
         // the coffee.
         EXPECT_LT(Distance(served, at.newcomer->Position()), 1);
         EXPECT_LT(Distance(served, plan::start.position), 10);
     }},
    {"AnothersName",
     [](Scene& at) {
         at.eve.Do([&] {
             const auto look = Shared<ProfileData>::New(at.eve.Profile());
             look->nickname = "ANN";
             at.eve.player().userProfile->CmdUpdateProfileToClients(look);
         });
         at.day.Pass(2s);
     },
     [](Scene& at) {
         // Checked twice: in Ann's game, for what others are shown, and on the server, for what is
         // kept. "ANN" differs from Ann's name only in case.
         EXPECT_EQ(at.eve.SeenBy(at.ann)->userProfile->data->nickname, "Eve");
         EXPECT_EQ(at.Served(at.eve).nickname, "Eve");
     }},
    {"APopLoop",
     [](Scene& at) {
         Stand(at.ann, openLawn - Vector3{4, 0, 0}, 0);  // Near, but clear of the balloon.
         Stand(at.eve, openLawn, 0);
         ToggleItem(at.ann, "popper");
         at.day.Pass(1s);
         const int balloon = ItemOf(at.eve, "balloon").item.actionID;
         // The command has to name an object of Eve's own game, so this is Ann's avatar as Eve's
         // client holds it.
         Player* popper = at.ann.SeenBy(at.eve);
         at.eve.Do([&] {
             // Each round switches the balloon on again and reports it popped by Ann. All 500 go
             // out together, and Ann may be credited with one.
             for (int i = 0; i < 500; ++i) {
                 at.eve.player().CmdTriggerAction(balloon, false, true, Player::TriggerActionType::Enable);
                 at.eve.player().CmdBalloonPopped(popper);
             }
         });
         at.day.Pass(2s);
     },
     [](Scene& at) { EXPECT_EQ(at.Served(at.ann).balloonsPopped, 1); }},
    {"OneAccountTwice",
     [](Scene& at) {
         at.day.Join("Eve");  // The same device, so the same account.
         at.day.Pass(2s);
     },
     [](Scene& at) {
         const std::string account = at.eve.PlayerId();
         // Counts avatars by account on the server, since both visitors share one; exactly one may
         // remain, and the older link is the one to be closed.
         const auto avatars = at.day.server().Do([&] {
             return std::ranges::count_if(FindAllInScene<Player>(), [&](const Player* player) {
                 return player->backendID.Get() == account;
             });
         });
         EXPECT_EQ(avatars, 1);
         EXPECT_THAT(at.day.server().LogText(), HasSubstr("its account has joined again, on another link"));
         EXPECT_FALSE(at.eve.Do([] { return Service<NetworkClient>().IsConnected(); }));
     }},
    {"ASecondProof",
     [](Scene& at) {
         at.eve.Do([] { Service<NetworkClient>().Reauthenticate(); });
         at.day.Pass(3s);
     },
     [](Scene& at) {
         EXPECT_THAT(at.day.server().LogText(), HasSubstr("it tried to prove an account a second time"));
         EXPECT_FALSE(at.eve.Do([] { return Service<NetworkClient>().IsConnected(); }));
         // Closing Eve's link must leave the other connections alone.
         EXPECT_TRUE(at.ann.Do([] { return Service<NetworkClient>().IsConnected(); }));
     }},
};

class Hostile : public testing::TestWithParam<Harm> {};

TEST_P(Hostile, LeavesEveryoneElseAsTheyWere) {
    OpenDay day({.realNetwork = true});
    Visitor& ann = day.Join("Ann", Owning({"popper"}));
    Visitor& eve = day.Join("Eve", Owning({"balloon"}));
    // Built only after both have joined, because its members read avatars that must already exist.
    Scene scene{day, eve, ann};
    const int annsXP = scene.Served(ann).XP;
    // The attempt must come first, as some of the checks in holds use what it left in the Scene,
    // such as the newcomer.
    GetParam().attempt(scene);
    GetParam().holds(scene);
    EXPECT_EQ(scene.Served(ann).XP, annsXP);
    EXPECT_TRUE(ann.Do([] { return Service<NetworkClient>().IsConnected(); }));
}

// The names become part of the test names, so each must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Harms, Hostile, testing::ValuesIn(harms),
                         [](const testing::TestParamInfo<Harm>& info) { return info.param.name; });

}  // namespace
}  // namespace qs
