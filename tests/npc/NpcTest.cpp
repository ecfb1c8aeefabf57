/*
 * Plays out the campus's NPCs between a server and its visitors: their rows come from a sheet,
 * become objects on the server and reach the clients, where they are seen, clicked and talked to.
 * NpcOn finds the same NPC on whichever peer is asked, so a test can command it on the server and
 * look at the result on a client. Tests that need unusual NPCs add rows to the bundled sheet.
 */
#include "campus/GroundPlan.h"
#include "engine/animation/Animator.h"
#include "engine/core/Paths.h"
#include "engine/device/Screen.h"
#include "engine/navigation/NavCache.h"
#include "engine/navigation/Navigation.h"
#include "engine/render/Camera.h"
#include "foundation/account/AccountManager.h"
#include "foundation/network/QSNetworkManager.h"
#include "npc/behaviour/NPCControl.h"
#include "npc/behaviour/NPCDialogueChain.h"
#include "npc/registry/NPCManager.h"
#include "player/avatar/Player.h"
#include "player/camera/FreeLookCamera.h"
#include "support/game/OpenDay.h"
#include "support/game/QuestPlayer.h"

namespace qs {

namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr const char* sheetPath = "/sheets/npcs/export";

// Do makes the peer's own NPCManager the current one. The result is dereferenced, so ask only for
// an NPC that the peer has; tests of absence call FindNPCByID themselves.
SceneObject& NpcOn(TestPeer& peer, const std::string& id) {
    return *peer.Do([&] { return Ref<SceneObject>(NPCManager::Instance->FindNPCByID(id)); });
}

/// The bundled sheet, with more rows at its end.
DayOptions WithRows(const std::string& rows) {
    return {.prepare = [rows](OpenDay& day) {
        const std::string bundled = ReadFile(Paths::Content() / "site/npcs.tsv").value();
        day.internet().pages[sheetPath] = {.status = 200, .body = bundled + rows};
    }};
}

// The ID fills the first and fourth columns, the place the seventh, the look the eighth, and the
// chain starts in the eleventh and may run on: GEN, a and b take 11 to 13. An empty ID makes a row
// that carries on the NPC above it.
std::string Row(const std::string& id, const std::string& chain, const std::string& look = "") {
    return id + "\t\t\t" + id + "\t\t\t1,0,19\t" + look + "\t\t\t" + chain + "\n";
}

TEST(Npcs, WithoutTheSheetNobodyIsAdmitted) {
    OpenDay day({.prepare = [](OpenDay& early) { early.internet().pages[sheetPath] = {.status = 404}; }});
    auto& ann = day.Connect("Ann");
    day.Pass(5s);
    EXPECT_FALSE(ann.IsInWorld());
    EXPECT_THAT(day.server().TakeErrors(), HasSubstr("HTTP 404: the NPC sheet could not be read"));
}

TEST(Npcs, ReachClientsWithTheirRecordsEvenWhenALookIsBroken) {
    // The broken look is logged, and ducky still stands at the row's 1,0,19. The Off row yields no
    // NPC.
    OpenDay day(WithRows(Row("ducky", "", "1,2,x") + "Off\t\t\toff\t\tTRUE\t\t\t\t\t\n"));
    auto& ann = day.Join("Ann");
    EXPECT_EQ(NpcOn(day.server(), "duckmarlow").name, "[DUCK]");
    EXPECT_EQ(NpcOn(day.server(), "ducky").name, "[NPC] ducky");
    EXPECT_THAT(day.server().LogText(), HasSubstr("the look '1,2,x' is not 11 whole numbers"));
    EXPECT_THAT(day.server().LogText(), testing::Not(HasSubstr("which the sheet lacks")));

    EXPECT_LT(Distance(NpcOn(ann, "ducky").Position(), {1, 0, 19}), 0.05F);
    EXPECT_EQ(NpcOn(ann, "wren").Get<NPCDialogueChain>().nPCData->_profile->bodyShapeCurved, 60);
    EXPECT_EQ(ann.Do([] { return NPCManager::Instance->FindNPCByID("off"); }), nullptr);
}

TEST(Npcs, ASheetInAWindowsCodePageIsReadAndARowTooLongToSendLeavesNothingBehind) {
    // 0xEB opens a three-byte UTF-8 sequence that the s breaks off, so the text cannot be UTF-8;
    // in Windows-1252 the three odd bytes are ë, ’ and é. The row of 40,000 letters is dropped
    // with a log entry.
    OpenDay day(
        WithRows(Row("zoe", "GEN\tZo\xEB\x92s caf\xE9") + Row("long", "GEN\t" + std::string(40'000, 'a'))));
    auto& ann = day.Join("Ann");
    EXPECT_THAT(NpcOn(ann, "zoe").Get<NPCDialogueChain>().Record().npcChainGEN, ElementsAre("Zoë’s café"));
    EXPECT_EQ(day.server().Do([] { return NPCManager::Instance->FindNPCByID("long"); }), nullptr);
    EXPECT_THAT(day.server().LogText(),
                AllOf(HasSubstr("was read as Windows-1252"), HasSubstr("is left out")));

    const auto count = [](TestPeer& peer) {
        return peer.Do([] { return FindAllInScene<NPCDialogueChain>(Inactive::Include).size(); });
    };
    day.Join("Ben");
    // Equal counts, inactive objects included, show that the dropped row left no half-made NPC on
    // the server and no entry in activeNPCs.
    EXPECT_EQ(count(day.server()), count(ann));
    EXPECT_EQ(day.server().Do([] { return int(NPCManager::Instance->activeNPCs.size()); }), int(count(ann)));
}

TEST(Npcs, SmallTalkGoesFromGeneralLinesToFactionOrRandomOnes) {
    // plain has general lines alone and repeats them. random goes on to its two RAND rows, x with
    // y as one talk and z as another. loyal has a line for Ann's faction, which is preferred to
    // its random one, and other has nothing for her.
    OpenDay day(WithRows(Row("plain", "GEN\ta\tb") + Row("random", "GEN\ta") + Row("", "RAND\tx\ty") +
                         Row("", "RAND\tz") + Row("loyal", "GEN\ta") + Row("", "FA\tfilm") +
                         Row("", "RAND\tnever") + Row("other", "CT\tcode")));
    auto& ann =
        day.Join("Ann", {.profile = [](ProfileData& profile) { profile.faction = Faction::filmArts; }});
    QuestPlayer player(day, ann);

    const auto talks = [&](const std::string& id, int count) {
        auto& chain = player.Npc(id).Get<NPCDialogueChain>();
        std::vector<std::string> heard;
        while (count-- > 0) {
            ann.Do([&] { chain.Interact(); });
            // Joins the lines of one talk into one string, ab for a and then b. The limit of nine
            // characters stops a chain that goes on talking without end.
            for (heard.emplace_back(); chain.inDialogue && heard.back().size() < 9;)
                heard.back() += player.HearLine();
        }
        return heard;
    };
    EXPECT_THAT(talks("plain", 2), ElementsAre("ab", "ab"));
    EXPECT_THAT(talks("random", 4), ElementsAre("a", "z", "xy", "z"));
    EXPECT_THAT(talks("loyal", 3), ElementsAre("a", "film", "film"));
    EXPECT_THAT(talks("other", 1), ElementsAre(""));

    // An interruption starts the introduction over.
    ann.Do([&] { player.Npc("random").Get<NPCDialogueChain>().Interact(); });
    day.Pass(0.5s);
    EXPECT_THAT(talks("plain", 1), ElementsAre("ab"));
    // random was past its introduction, but the talk with plain broke it off, so it says a again.
    EXPECT_THAT(talks("random", 1), ElementsAre("a"));
}

TEST(Npcs, WanderNearHomeOnTheMeshAFewAtATime) {
    OpenDay day;
    auto& ann = day.Join("Ann");
    const auto npcs = day.server().Do([] {
        NPCManager::Instance->simultaneousWanderers = 2;
        return FindAllInScene<NPCControl>();
    });
    day.Pass(15s);  // For those that already held a slot.

    // Adds up the ground covered frame by frame, since an NPC that strolls out and back would show
    // little distance between start and end.
    std::map<NPCControl*, float> walked;
    float fastestStride = 0;
    Animator& pip = *NpcOn(ann, "pip").Get<NPCControl>()._anim;
    for (int frame = 0; frame < 6000; ++frame) {
        std::map<NPCControl*, Vector3> before;
        for (NPCControl* npc : npcs) before[npc] = npc->object().Position();
        day.Frame();
        for (NPCControl* npc : npcs)
            walked[npc] += Distance(before[npc].WithY(0), npc->object().Position().WithY(0));
        // Checked after each frame, as a third walker for a moment would not show at the end.
        ASSERT_LE(std::ranges::count_if(npcs, [](NPCControl* npc) { return npc->desiredVelocityNorm > 0; }),
                  2);
        // Read from Ann's copy of pip, so it also shows that the walk reaches the client's
        // animation.
        fastestStride = std::max(fastestStride, pip.GetFloat("VelocityZ"));
    }
    for (NPCControl* npc : npcs) {
        SCOPED_TRACE(npc->object().name);
        EXPECT_EQ(walked[npc] > 1, npc->shouldWander.Get());
        const Vector3 position = npc->object().Position();
        EXPECT_TRUE(day.server().Do([&] { return Service<Navigation>().NearestPoint(position, 1); }));
    }
    EXPECT_GT(fastestStride, 0.8F);
    EXPECT_LT(Distance(NpcOn(day.server(), "pip").Position(), plan::nooks[4].position), 4);
    EXPECT_TRUE(plan::pond.Covers(NpcOn(day.server(), "duckmarlow").Position(), 5));
}

// Sam wanders about Clock Square: a click on him follows him, from wherever it was given.
TEST(Npcs, OneClickReachesAWalkingLecturer) {
    struct Case {
        const char* name;
        float behind;   ///< Metres behind him along his way; 0 puts Ann on the square's open side.
        bool onTheWay;  ///< She is already walking somewhere else when she clicks.
    };
    for (const Case& from : {Case{"from the open side", 0, false}, Case{"far behind him", 14, false},
                             Case{"while walking elsewhere", 0, true}}) {
        SCOPED_TRACE(from.name);
        OpenDay day;
        auto& ann = day.Join("Ann");
        QuestPlayer player(day, ann);
        const SceneObject& sam = NpcOn(ann, "sam");
        Vector3 heading;
        // Measures a fifth of a second and leaves the direction in heading. More than 0.1 metres
        // in that time means over half a metre a second. The 600 tries below make two minutes.
        const auto walking = [&] {
            const Vector3 before = sam.Position();
            day.Pass(0.2s);
            heading = (sam.Position() - before).WithY(0);
            return heading.Length() > 0.1F;
        };
        int tries = 0;
        while (!walking()) ASSERT_LT(++tries, 600) << "Sam never set off";
        const Vector3 start = from.behind > 0 ? sam.Position() - heading.Normalized() * from.behind
                                              : sam.Position() + Vector3{0, 0, 7};
        ann.player().object().SetRotation(Quaternion::Yaw(YawOf(sam.Position() - start)));
        ann.Teleport(start);
        ann.Do([&] { ann.The<FreeLookCamera>().TurnTo(YawOf(sam.Position() - start)); });
        if (from.onTheWay) ann.Do([&] { ann.player().SetDestination(start + Vector3{6, 0, 0}, true); });
        day.Pass(0.1s);
        // His place is read at the moment of the click, for he may have walked on during the pass
        // before it.
        ann.ClickAt(sam.Position() + Vector3::up * 0.55F);
        EXPECT_TRUE(day.Await([&] { return player.IsAnythingOpen(); }, 15s))
            << "Ann at " << ann.Position().ToText() << ", Sam at " << sam.Position().ToText();
    }
}

// The ghost glides through walls and people, and so may come to rest between the lens and the avatar, where
// he fills much of the view: a click on him there means him.
TEST(Npcs, AClickReachesTheGhostNearerTheLensThanTheAvatar) {
    for (const float gap : {2.0F, 2.8F}) {  // Metres from the lens, along the way to the avatar.
        SCOPED_TRACE(gap);
        OpenDay day;
        auto& ann = day.Join("Ann");
        QuestPlayer player(day, ann);
        ann.Teleport({4, 0, -36});
        day.Pass(3s);  // For the camera to settle behind her.
        SceneObject& ghost = NpcOn(day.server(), "sagewick");
        NPCControl& control = ghost.Get<NPCControl>();
        day.server().Do([&] { control.shouldWander = false; });
        ASSERT_TRUE(
            day.Await([&] { return !control.stalkingPlayer && control.desiredVelocityNorm == 0; }, 30s));
        day.Pass(1s);  // A glide under way ends where it was going.

        const Vector3 eye = ann.Do([] { return Camera::Main()->object().Position(); });
        const Vector3 along = (ann.Position() - eye).WithY(0).Normalized();
        // Off the line to the avatar, which the camera keeps clear.
        const Vector3 aside{along.z, 0, -along.x};
        // aside is along turned by a quarter, so the ghost stands 1.2 metres off the line: for a
        // gap of 2 he is about 2.3 metres from the lens on the ground plan, for 2.8 about 3.0.
        const Vector3 spot = eye.WithY(ann.Position().y) + along * gap + aside * 1.2F;
        day.server().Do([&] { ghost.SetPosition(spot); });
        day.Pass(0.5s);
        const SceneObject& seen = NpcOn(ann, "sagewick");
        ASSERT_LT(Distance(seen.Position(), spot), 0.1F);
        // Keeps the case meaningful: with the camera closer, the ghost would no longer be in the
        // nearer half. A gap of 2.8 needs more than 5.6 metres between lens and avatar.
        ASSERT_LT(gap, Distance(eye, ann.Position()) / 2) << "Nearer the lens than the pointer's cast begins";

        const Vector3 body = seen.Position() + Vector3::up * 1.2F;
        // A positive z means in front of the lens. Without this check, a click that misses the
        // screen would look like a click that misses the ghost.
        const bool shown = ann.Do([&] {
            const Vector3 pixel = Camera::Main()->WorldToScreen(body);
            return pixel.z > 0 && Rect{{0, 0}, Screen::Size()}.Contains({pixel.x, pixel.y});
        });
        ASSERT_TRUE(shown);

        ann.ClickAt(body);
        EXPECT_TRUE(day.Await([&] { return player.IsAnythingOpen(); }, 5s));
    }
}

// Otherwise the server would stop to bake its mesh again at every look.
TEST(Npcs, TheSceneryUnderTheirMeshStandsStill) {
    OpenDay day;
    auto& ann = day.Join("Ann");
    const auto scenery = [] { return NavCache::KeyOf(NavGeometry::FromScene(MaskOf(defaultLayer)), {}); };
    const auto atFirst = day.server().Do(scenery);
    ASSERT_TRUE(ann.WalkTo(plan::RoomSpot(plan::gallery, 4).position));
    // The key is made from the geometry on the default layer, so it would change if Ann's walk had
    // moved any of it.
    EXPECT_EQ(day.server().Do(scenery), atFirst);
}

TEST(Npcs, TheGhostVisitsEachCallerInTurnOnAnyFloor) {
    OpenDay day;
    auto& ann = day.Join("Ann");
    auto& ben = day.Join("Ben");
    auto& cat = day.Join("Cat");
    ann.Teleport(plan::RoomSpot(plan::gallery, 4).position);
    cat.Teleport(plan::hub.At(0, -6));
    // Ann asks twice but is queued once: four calls, three callers.
    for (Visitor* caller : {&ann, &ann, &ben, &cat}) {
        caller->Do([&] { caller->player().QueueUpForNPCVisit("sagewick"); });
        day.Pass(0.2s);
    }
    const SceneObject& ghost = NpcOn(day.server(), "sagewick");
    EXPECT_EQ(ghost.Get<NPCControl>().playersQueuedToVisit.size(), 3U);

    ASSERT_TRUE(day.Await([&] { return Distance(ghost.Position(), ann.Position()) < 1.1F; }, 40s));
    day.Pass(4s);
    // Ben was next. With him gone, the ghost must go on to Cat.
    ben.Quit();
    ASSERT_TRUE(day.Await([&] { return Distance(ghost.Position(), cat.Position()) < 1.1F; }, 40s));
    day.Pass(4s);
    EXPECT_FALSE(ghost.Get<NPCControl>().stalkingPlayer);
}

TEST(Npcs, PoseTowardsTheCameraUntilFiveSecondsAfterTheLastRequest) {
    OpenDay day;
    auto& ann = day.Join("Ann");
    const SceneObject& wren = NpcOn(ann, "wren");
    ann.Teleport(wren.Position() + Vector3{2, 0, 0});
    // Each request is followed by four seconds. After two of them eight seconds have passed since
    // the first, yet the pose holds, because the second began the five seconds anew. Another 1.5
    // make 5.5 since the last, and it ends.
    const auto ask = [&] {
        const int id = wren.Get<NPCDialogueChain>().Record().uniqueID;
        ann.Do([&] { ann.player().NPCStrikeAPose(id, wren.Position() + Vector3{4, 1, 0}); });
        day.Pass(4s);
    };
    ask();
    ask();
    const Animator& animator = *wren.Get<NPCControl>()._anim;
    EXPECT_TRUE(animator.GetBool("StrikeAPose"));
    EXPECT_GT(wren.Forward().x, 0.99F);
    day.Pass(1.5s);
    EXPECT_FALSE(animator.GetBool("StrikeAPose"));
}

TEST(Npcs, ALecturerIsGoneWhileTheirStaffAccountIsSignedIn) {
    OpenDay day;
    day.backend().accounts.AddStaff("iris@larkmoor.example", "golden hour");
    auto& iris = day.Join("Iris");
    auto& ann = day.Join("Ann");
    iris.Do([] { AccountManager::Instance()->SignIn("iris@larkmoor.example", "golden hour", {}); });
    day.Pass(3s);
    auto& late = day.Join("Late");
    // Ann was there when Iris signed in and Late came after, so both the change and the standing
    // state must reach clients.
    for (Visitor* visitor : {&ann, &late}) EXPECT_EQ(NpcOn(*visitor, "iris").LocalScale(), Vector3::zero);

    iris.Quit();
    day.Pass(1s);
    for (Visitor* visitor : {&ann, &late}) EXPECT_EQ(NpcOn(*visitor, "iris").LocalScale(), Vector3::one);
}

TEST(Npcs, ATakeOverEndsOnceEachTime) {
    OpenDay day;
    day.backend().accounts.AddStaff("iris@larkmoor.example", "golden hour");
    auto& iris = day.Join("Iris");
    // Counts in the whole server log, so the number runs on through the test: 1 after signing out,
    // 2 after quitting.
    const auto endings = [&] {
        const std::string log = day.server().LogText();
        int found = 0;
        for (auto at = log.find("Staff ghost ["); at != std::string::npos;
             at = log.find("Staff ghost [", at + 1))
            ++found;
        return found;
    };
    const auto signIn = [&] {
        iris.Do([] { AccountManager::Instance()->SignIn("iris@larkmoor.example", "golden hour", {}); });
        day.Pass(3s);
    };
    signIn();
    iris.Do([] { AccountManager::Instance()->SignOut(); });
    day.Pass(3s);
    EXPECT_EQ(endings(), 1);

    // Signed in again; the profile may arrive more than once while signed in, as when the chain runs again.
    signIn();
    // Raised again while signed in: were the take-over begun a second time, quitting could end it
    // twice and make the count 3.
    iris.Do([] { AccountManager::Instance()->OnPlayerProfileReceived.Raise(); });
    day.Pass(1s);
    iris.Quit();
    day.Pass(1s);
    EXPECT_EQ(endings(), 2);
    EXPECT_EQ(NpcOn(day.server(), "iris").LocalScale(), Vector3::one);
}

TEST(Npcs, ThoseUpstairsAreHiddenFromTheGroundFloor) {
    OpenDay day;
    auto& ann = day.Join("Ann");
    // Hiding by floor shows in the scale of the first child, whereas a staff sign-in shows in that
    // of the NPC itself.
    const auto isShown = [&](const char* id) {
        return NpcOn(ann, id).Get<NPCControl>().children.at(0)->LocalScale() == Vector3::one;
    };
    ann.Teleport(plan::RoomSpot(plan::cafeteria, 4).position);
    EXPECT_FALSE(isShown("dev"));
    EXPECT_TRUE(isShown("bea"));
    ann.Teleport(plan::RoomSpot(plan::studios[0], 3).position);
    EXPECT_TRUE(isShown("dev"));
}

TEST(Npcs, TheDuckPortalLeadsToOneOfThem) {
    OpenDay day;
    auto& ann = day.Join("Ann");
    ann.Teleport(plan::duckPortal.position + Vector3{1.5F, 0, 1.5F});
    day.Pass(2s);
    ann.ClickAt(plan::duckPortal.position + Vector3::up);
    // Ann starts about 2.1 metres from the portal, 1.5 along both axes, so more than 4 metres
    // means that it has carried her off.
    ASSERT_TRUE(day.Await([&] { return Distance(ann.Position(), plan::duckPortal.position) > 4; }));
    const auto npcs = ann.Do([] { return NPCManager::Instance->activeNPCs; });
    EXPECT_TRUE(std::ranges::any_of(
        npcs, [&](const auto& npc) { return Distance(npc->object().Position(), ann.Position()) < 5; }));
}

}  // namespace

}  // namespace qs
