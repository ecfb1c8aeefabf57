/*
 * Plays out short sessions between a server and several visitors, and checks which requests the
 * server honours and what the other visitors then see. Each test builds its own OpenDay, so no
 * account, setting or note carries over to the next. Code given to Do runs as the chosen peer, and
 * day.Pass then gives messages time to arrive, so a check placed before it could read the old
 * state. Outcomes are read from the server's state or log, or through another visitor's copy,
 * rather than from what the sender believes.
 */
#include "engine/core/Application.h"
#include "foundation/account/AccountManager.h"
#include "foundation/profile/UserProfile.h"
#include "npc/behaviour/NPCDialogueChain.h"
#include "player/avatar/Story.h"
#include "world/sticky_notes/StickyNoteData.h"
#include "world/sticky_notes/StickyNoteManager.h"

namespace qs {
namespace {

using testing::HasSubstr;
using testing::Not;

// Throws when no NPC has an address, so that the staff tests stop there instead of going on with
// an empty one.
std::string SomeLecturersAddress(OpenDay& day) {
    for (const auto* npc : day.server().Do([] { return FindAllInScene<NPCDialogueChain>(); })) {
        if (!npc->Record().emailAddress.empty()) return npc->Record().emailAddress;
    }
    throw std::runtime_error("no NPC has an e-mail address");
}

int QueueLimit(TestPeer& peer) {
    return peer.Do([] { return AccountManager::titleSettings()->queueLimit; });
}

// Edits a copy, so the visitor's own settings keep their old limit and a changed value elsewhere
// can only have come by way of the server.
void AskForQueueLimit(Visitor& visitor, int limit) {
    visitor.Do([&] {
        const auto settings = DeepCopy(AccountManager::titleSettings());
        settings->queueLimit = limit;
        visitor.player().CmdRefreshTitleDataSettings(settings);
    });
}

TEST(Identity, AVisitorCannotPassForAnotherOrForStaff) {
    OpenDay day;
    auto& ann = day.Join("Ann");
    auto& eve = day.Join("Eve");
    const std::string lecturer = SomeLecturersAddress(day);
    const auto titleData = [&] {
        return day.server().Do([] { return AccountManager::Instance()->titleData; });
    };
    const auto before = titleData();
    eve.Do([&] {
        eve.player().CmdSetBackendID(ann.PlayerId(), true);
        eve.player().CmdStaffLogin(lecturer);
        eve.player().CmdRefreshTitleDataData(Shared<TitleData>::New());
    });
    AskForQueueLimit(eve, 1);
    day.Pass(0.5s);

    // Read from Ann's copy of Eve, which also covers what the server passes on to others.
    EXPECT_EQ(eve.SeenBy(ann)->backendID.Get(), eve.PlayerId());
    EXPECT_THAT(day.server().LogText(), Not(HasSubstr("going ghost")));
    EXPECT_EQ(QueueLimit(day.server()), 500);
    EXPECT_EQ(titleData(), before);
}

TEST(Identity, StaffTakeOverOnlyTheirOwnLecturerAndMayChangeTheSettings) {
    OpenDay day;
    const std::string lecturer = SomeLecturersAddress(day);
    day.backend().accounts.AddStaff("head@larkmoor.example", "correct horse");
    day.backend().accounts.AddStaff(lecturer, "correct horse");
    auto& ann = day.Join("Ann");
    auto& sam = day.Join("Sam");
    const auto signIn = [&](const std::string& email) {
        sam.Do([&] { AccountManager::Instance()->SignIn(email, "correct horse", {}); });
        day.Pass(2s);
    };

    // This staff account's address is not the lecturer's, so the takeover must fail while the
    // change of settings, sent in the same session, goes through.
    signIn("head@larkmoor.example");
    EXPECT_EQ(sam.SeenBy(ann)->backendID.Get(), sam.PlayerId());
    sam.Do([&] { sam.player().CmdStaffLogin(lecturer); });
    AskForQueueLimit(sam, 7);
    day.Pass(0.5s);
    EXPECT_THAT(day.server().LogText(), Not(HasSubstr("going ghost")));
    // Ann's own settings show the 7, so the change has travelled from Sam through the server to
    // another client.
    EXPECT_EQ(QueueLimit(ann), 7);

    signIn(lecturer);
    EXPECT_THAT(day.server().LogText(), HasSubstr("Staff login for [" + lecturer + "]"));
    sam.Do([] { AccountManager::Instance()->SignOut(); });
    day.Pass(2s);
    EXPECT_THAT(day.server().LogText(), HasSubstr("] ended"));
    EXPECT_EQ(sam.SeenBy(ann)->backendID.Get(), sam.PlayerId());
}

TEST(Services, RefusesPlacesThatAreNotFinite) {
    OpenDay day;
    auto& eve = day.Join("Eve");
    const auto notes = [&] { return day.server().Do([] { return FindAllInScene<StickyNote>().size(); }); };
    const std::size_t before = notes();
    const Vector3 feet = eve.Position();
    // NaN makes every ordered comparison false, so a plain "further than the limit" test would let
    // it by. The last note is finite and at Eve's feet: the count must rise by exactly one, which
    // a server refusing everything would fail.
    eve.Do([&] {
        eve.player().CmdNPCStrikeAPose(eve.The<NPCDialogueChain>().Record().uniqueID, {NAN, 0, 0});
        eve.player().SetStickyNote({{infinity, 0, 0}, {}}, {});
        eve.player().SetStickyNote({{}, {NAN, 0, 0, 1}}, {});
        eve.player().SetStickyNote({feet, {}}, {});
    });
    day.Pass(0.5s);
    EXPECT_THAT(day.server().LogText(), Not(HasSubstr("striking a pose")));
    EXPECT_EQ(notes(), before + 1);
}

TEST(Services, SendsAwayAClientOfAnotherMinorVersion) {
    OpenDay day;
    // A differing patch number is no bar: Ann gets in at 1.0.7, while Ben's 1.0.0 client is turned
    // away once the server says 1.1.0.
    day.server().Do([] { Application::version = "1.0.7"; });
    day.Join("Ann");
    day.server().Do([] { Application::version = "1.1.0"; });
    auto& ben = day.Connect("Ben");
    day.Pass(5s);
    EXPECT_THAT(ben.LogText(), HasSubstr("Server: [1.1.0] | Client: [1.0.0]"));
    EXPECT_FALSE(ben.IsInWorld());
}

TEST(Services, PaysForAMinuteOfMovementAndNothingForStandingStill) {
    OpenDay day({.title = [](TitleSettings& title) { title.xpSettings.xpMoveGrace = 1; }});
    auto& ann = day.Join("Ann");
    Stand(ann, openLawn, 90);
    // Alternates forward and back, so the avatar keeps moving without straying far.
    const auto pace = [&](int seconds) {
        for (int second = 0; second < seconds; ++second) {
            const char* key = second % 2 ? "s" : "w";
            ann.hands.KeyDown(key);
            day.Pass(0.96s);
            ann.hands.KeyUp(key);
        }
    };
    // Forty steps hold the keys for 38.4 s. With the 30 s pause that would pass a minute, so XP
    // still at 0 shows that standing still does not count.
    pace(40);
    day.Pass(30s);
    EXPECT_EQ(ann.Profile().XP, 0);
    pace(20);
    EXPECT_EQ(ann.Profile().XP, ann.Do([] { return AccountManager::titleSettings()->xpSettings.xpPerMin; }));
}

TEST(Services, HidesAPlayerUpstairsOnlyFromSomeoneIndoorsBelow) {
    OpenDay day;
    auto& ann = day.Join("Ann");
    auto& ben = day.Join("Ben");
    ben.Teleport(plan::studios[0].At(0, 4));
    EXPECT_FALSE(ben.SeenBy(ann)->hiding);
    ann.Teleport(plan::cafeteria.At(0, 4));
    // Hiding shrinks the animator's object to zero in Ann's view alone; Ben still sees her.
    EXPECT_EQ(ben.SeenBy(ann)->animator->object().LocalScale(), Vector3::zero);
    EXPECT_FALSE(ann.SeenBy(ben)->hiding);
    ann.Teleport(openLawn);
    EXPECT_EQ(ben.SeenBy(ann)->animator->object().LocalScale(), Vector3::one);
}

}  // namespace
}  // namespace qs
