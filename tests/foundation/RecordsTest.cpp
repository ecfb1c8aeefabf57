/*
 * Pins down the exact bytes of network messages and the exact JSON of a stored profile, then
 * checks small helpers for levels, streaks, text, links and pooling. The expected forms are
 * written out by hand, so a field that is moved, added or resized fails here before peers or
 * stored data disagree about it. The tests share no state, and those that need a running peer, for
 * its clock or its scene, use the PeerTest fixture.
 */
#include "engine/core/RecordJson.h"
#include "engine/net/Wire.h"
#include "foundation/account/Leaderboard.h"
#include "foundation/account/TitleData.h"
#include "foundation/account/TitleSettings.h"
#include "foundation/network/Messages.h"
#include "foundation/util/BannedWords.h"
#include "foundation/util/Dates.h"
#include "foundation/util/ExtensionMethods.h"
#include "foundation/util/ObjectPool.h"
#include "support/Hex.h"
#include "support/TestPeer.h"

namespace qs {
namespace {

// Whole numbers take four bytes, lowest first: 258 is 02 01 00 00. A text has its length plus one
// in two bytes before it, so "A" is 02 00 41, and a shared record begins with 01 when it is
// present.
TEST(WireForm, OfTheMessagesAndTheTitleRecords) {
    EXPECT_EQ(ToHex(ToWire(QueueUpdate{2, 5})), "02 00 00 00 05 00 00 00");
    // A message without fields has no bytes at all, not even a marker.
    EXPECT_EQ(ToWire(JoinMessage{}), "");
    // Floats are four bytes, lowest first: 1 is 00 00 80 3F, -2 is 00 00 00 C0 and 90 is 00 00 B4
    // 42.
    EXPECT_EQ(ToHex(ToWire(SpawnMessage{{1, 0, -2}, {0, 90, 0}, "A"})),
              "00 00 80 3F 00 00 00 00 00 00 00 C0 00 00 00 00 00 00 B4 42 00 00 00 00 02 00 41");
    // Several arguments are written one after the other with nothing between them: two numbers for
    // the values, then 01 for the record that is present, its faction in one byte and its total.
    EXPECT_EQ(ToHex(ToWire(XPEventTypeValues{XPEventType::Item, 15},
                           Shared<FactionXP>::New(Faction::animationArts, 258))),
              "02 00 00 00 0F 00 00 00 01 03 02 01 00 00");

    const auto board = Shared<Leaderboard>::New("XP");
    board->leaderboardEntries.push_back(Shared<LeaderboardEntry>::New("A", "B", 0, 7));
    EXPECT_EQ(ToHex(ToWire(board)),
              "01 03 00 58 50 00 01 00 00 00 01 02 00 41 02 00 42 00 00 00 00 07 00 00 00");
}

// Gives fields distinct values where it can, so that two that changed places would show in the
// bytes.
TEST(WireForm, OfAProfile) {
    const auto profile = Shared<ProfileData>::New();
    profile->nickname = "Al";
    profile->faction = Faction::general;
    profile->level = 1;
    profile->XP = 16;
    profile->balloonsPopped = 2;
    profile->XPHistory->Add("q");
    // The two steps become a count of 2 and one byte each, 01 and 00. The 00 00 after them is the
    // last active quest, which is absent.
    profile->questProgression->questProgression.push_back(
        Shared<QuestProgress>::New("q", std::vector{true, false}));
    profile->itemProgression->itemProgression.push_back(Shared<ItemProgress>::New("i", true, false));
    // The sticker's empty text is written 01 00, unlike the absent e-mail, which is 00 00. A
    // reader can thus tell an empty text from none.
    profile->passportStickerProgression->passportStickerProgression.push_back(
        Shared<PassportStickerData>::New(StickerType::Stickers, "", Faction::filmArts));
    // The first and the last of the eight indices are set, which fixes both ends of that run of
    // zeros.
    profile->skinColourIndex = 1;
    profile->accessoriesPrefabIndex = 8;
    profile->bodyShapeSlim = 2;
    profile->transformPosRot.yRot = 1;
    // The second chat is null on purpose: the list still counts two, and the absent one takes a
    // single 00.
    profile->directChats = {
        Shared<DirectChat>::New("b", "B", true, Faction::guest, std::vector{DirectChatMessage{"hi", true}}),
        nullptr};
    profile->loginStreakData->loginStreak = 3;

    const std::string expected =
        JoinWith({"01 03 00 41 6C 00 00 05",              // Present, nickname, no e-mail, faction.
                  "01 00 00 00 00",                       // Unlocks.
                  "00 00 80 3F 10 00 00 00 02 00 00 00",  // Level, XP, balloons.
                  "01 01 00 00 00 02 00 71",              // Signatures.
                  "01 01 00 00 00 01 02 00 71 02 00 00 00 01 00 00 00",  // Quests.
                  "01 01 00 00 00 01 02 00 69 01 00",                    // Items.
                  "01 01 00 00 00 01 0D 00 00 00 01 00 01 00 00",        // Stickers.
                  "01 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00",     // The eight indices.
                  "00 00 00 00 00 00 00 00 00 00 00 00 08 00 00 00",
                  "00 00 00 00 00 00 00 00 00 00 00 40",                                   // Body shapes.
                  "00 00 00 00 00 00 00 00 00 00 00 00 00 00 80 3F",                       // Place and yaw.
                  "02 00 00 00 01 02 00 62 02 00 42 01 04 01 00 00 00 03 00 68 69 01 00",  // A chat, and an
                                                                                           // absent one.
                  "01 00 00 00 00 03 00 00 00 00 00"},
                 " ");  // Streak, events stamp.
    EXPECT_EQ(ToHex(ToWire(profile)), expected);
    // Reading the bytes and writing them again must give the same bytes, so the reader is held to
    // the same order as the writer without comparing the records field by field.
    EXPECT_EQ(ToHex(ToWire(FromWire<Shared<ProfileData>>(FromHex(expected)))), expected);
}

TEST(StoredForm, OfAProfileHasEveryKeyInOrder) {
    EXPECT_EQ(
        ToJson(FromJson<ProfileData>(Json::Parse(R"({"nickname":"Al","level":0.1})"))).ToText(),
        R"({"nickname":"Al","email":"","faction":0,"wardrobeUnlocks":{"itemIDs":[]},"level":0.1,"XP":0,)"
        R"("balloonsPopped":0,"XPHistory":{"signatures":[]},)"
        R"("questProgression":{"questProgression":[],"lastActiveQuestID":""},)"
        R"("itemProgression":{"itemProgression":[]},"passportStickerProgression":{"passportStickerProgression":[]},)"
        R"("skinColourIndex":0,"hairColourIndex":0,"shirtPantsIndex":0,"hatPrefabIndex":0,"hairPrefabIndex":0,)"
        R"("beardPrefabIndex":0,"stachePrefabIndex":0,"accessoriesPrefabIndex":0,)"
        R"("bodyShapeFull":0.0,"bodyShapeCurved":0.0,"bodyShapeSlim":0.0,)"
        R"("transformPosRot":{"position":{"x":0.0,"y":0.0,"z":0.0},"yRot":0.0},"directChats":[],)"
        R"("loginStreakData":{"lastLoginDateTime":"","lastLoginStreakDateTime":"","loginStreak":0},)"
        R"("eventsLastUpdated":""})");
}

TEST(Levels, FollowTheCurveAndHaveAValueOffIt) {
    // With constant 1 and power 2 the level is the square root of the XP, and that of 150 is about
    // 12.247. The extra parentheses keep the macro from splitting its arguments at the comma
    // inside the braces.
    EXPECT_FLOAT_EQ((XPSettings{.xpConstant = 1, .xpPower = 2}.LevelFor(150)), 12.247449F);
    // Off the curve the level is 0: here 5 XP lie below the base of 10, and below the settings are
    // left at their defaults.
    EXPECT_EQ((XPSettings{.xpBase = 10, .xpConstant = 1, .xpPower = 2}.LevelFor(5)), 0);
    EXPECT_EQ(XPSettings{}.LevelFor(5), 0);
}

using Helpers = PeerTest;

// A login on the same day leaves 2 at 2, and one a day later turns 3 into 4. A day after 4 the
// streak is achieved and starts over at 0, and after three days it breaks to 0 as well.
TEST_F(Helpers, AStreakGrowsByTheDayAndBreaksAfterAGap) {
    struct Case {
        int daysAgo, before, after;
        // Stands for the cases that name no result, among them the unchanged and the broken
        // streak.
        LoginStreakResult result = LoginStreakResult::StreakIncreased;
    };
    for (const Case& test :
         {Case{0, 2, 2}, {1, 3, 4}, {1, 4, 0, LoginStreakResult::StreakAchieved}, {3, 4, 0}}) {
        const std::string date = ShortDate(DateTime::UtcNow().AddDays(-test.daysAgo));
        LoginStreakData streak{date, date, test.before};
        EXPECT_EQ(streak.Login(), test.result);
        EXPECT_EQ(streak.loginStreak, test.after);
        // The stamp moves to today in all four cases, also when the streak breaks. The literal is
        // the day on which the fixture's clock stands.
        EXPECT_EQ(streak.lastLoginStreakDateTime, "2026-03-14");
    }
    // Without any earlier date the first login counts as 1, not as a broken streak at 0.
    LoginStreakData first;
    first.Login();
    EXPECT_EQ(first.loginStreak, 1);
}

TEST_F(Helpers, WrappingLosesNoCharacter) {
    using ExtensionMethods::SpliceText;
    // A line is broken after a word has taken it past the width: "one two" just fills 7, so
    // "three" still joins it and "four" goes to the next line.
    EXPECT_EQ(SpliceText("one two three four", 7), "one two three \nfour");
    // A single word longer than the width is cut every five characters.
    EXPECT_EQ(SpliceText("abcdefghijkl", 5), "abcde \nfghij \nkl");
    EXPECT_EQ(SpliceText("a  b", 9), "a  b");
    // Each emoji is four bytes in UTF-8, so a cut after three bytes would destroy it; both have to
    // come out whole.
    EXPECT_EQ(SpliceText("😀😀", 3), "😀 😀");
}

TEST_F(Helpers, TheFirstLinkIsFoundAndGivenAScheme) {
    std::string text;
    std::string link;
    // With false the link stays in the text, set in italics, and the tab before it counts as a
    // separator. Only the first link is taken, so b.org is left as it was.
    ASSERT_TRUE(ExtensionMethods::FindHyperlink("see\twww.a.example or b.org", text, link, false));
    EXPECT_EQ(text, "see\t<i>www.a.example</i> or b.org");
    EXPECT_EQ(link, "https://www.a.example");
    // With true the link is cut out, which leaves the two spaces around it. The host merely begins
    // with the letters "https", so it still needs a scheme.
    ASSERT_TRUE(ExtensionMethods::FindHyperlink("at httpsfans.org now", text, link, true));
    EXPECT_EQ(text + link, "at  nowhttps://httpsfans.org");
    EXPECT_FALSE(ExtensionMethods::FindHyperlink("no link here", text, link, true));
    // When nothing is found both results are emptied, even though they held the previous link, so
    // a caller must keep its own copy of the message.
    EXPECT_EQ(text + link, "");

    EXPECT_TRUE(BannedWords::isBanned("xxBasTardxx"));
    EXPECT_FALSE(BannedWords::isBanned("Quill Stoneby"));
}

// Returns one object twice and then asks for two: the first may be the returned one, but the
// second must be another, or two users would share it.
TEST_F(Helpers, APoolNeverHandsOneObjectOutTwice) {
    struct Pebble : Component {};
    auto& pool = CreateObject("Pool").Add<ObjectPool<Pebble>>();
    pool.opPrefab = [](SceneObject& root) { root.Add<Pebble>(); };
    Pebble& first = pool.GetFromObjectPool();
    pool.ReturnToObjectPool(first);
    pool.ReturnToObjectPool(first);
    EXPECT_EQ(&pool.GetFromObjectPool(), &first);
    EXPECT_NE(&pool.GetFromObjectPool(), &first);

    pool.ReturnToObjectPool(first);
    // The object is destroyed while it lies in the pool, so the pool has to pass over it and hand
    // out a live, active one.
    first.object().DestroyNow();
    EXPECT_TRUE(pool.GetFromObjectPool().IsActiveAndEnabled());
}

}  // namespace
}  // namespace qs
