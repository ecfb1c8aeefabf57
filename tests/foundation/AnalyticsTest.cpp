/*
 * Plays through visits and then reads what the backend stored in its analytics table. Some events
 * arrive while the visitor is still playing, while the session length is expected only after Quit,
 * so the order of checks and Quit matters. The first test compares sums over one unbroken visit;
 * the second cuts the connection and looks at how the counts are split.
 */
#include "npc/quests/QuestContainer.h"
#include "npc/quests/QuestManager.h"
#include "npc/registry/NPCManager.h"
#include "player/avatar/Player.h"
#include "player/wardrobe/Wardrobe.h"
#include "support/game/OpenDay.h"
#include "world/map/Map.h"

namespace qs {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Key;
using testing::Not;
using testing::Pair;
using testing::UnorderedElementsAre;

// Values are stored as text, and timed ones vary a little, so they are compared as numbers:
// About(5) takes 3.5 to 6.5.
auto About(float value, float margin = 1.5F) {
    return testing::ResultOf([](const std::string& text) { return std::stof(text); },
                             testing::FloatNear(value, margin));
}

// Gives one pair for each stored row, so an event sent twice appears as two pairs and fails an
// ElementsAre that lists one.
std::vector<std::pair<std::string, std::string>> Stored(OpenDay& day, std::string_view event) {
    std::vector<std::pair<std::string, std::string>> values;
    for (const auto& row :
         day.backend().database.Run("SELECT key, value FROM analytics WHERE event = ?", {event}))
        values.emplace_back(row[0], row[1]);
    return values;
}

TEST(Analytics, AllTenEventsReachTheBackendAndNoneIsSentTwice) {
    OpenDay day;
    auto& ann =
        day.Join("Ann", {.profile = [](ProfileData& profile) { profile.faction = Faction::filmArts; }});
    // Two clicks make one use: the four on Map are expected as 2, and the two on Chat as 1, under
    // the key Emotes.
    for (const char* button : {"Map", "Map", "Map", "Map", "Chat", "Chat"}) ann.ClickOn(button);
    const auto stay = [&](const char* place, Duration duration) {
        ann.Do([&] { Map::OnMapLocationChanged.Raise(place); });
        day.Pass(duration);
    };
    // The middle stay lasts 5 s, until Library is raised, and is the one expected as Outside; the
    // 2 s in Corridor must leave no row.
    stay("Corridor", 2s);
    stay("", 5s);
    stay("Library", 1s);
    ann.Do([&] {
        for (int talk = 0; talk < 3; ++talk) NPCManager::OnNPCInteracted.Raise("Dr Moss");
        WardrobeItem fez{.itemName = "Fez"};
        Wardrobe::OnWardrobeItemUnlocked.Raise(fez);
        QuestData quest;
        quest.questTitle = "First steps";
        QuestManager::OnQuestCompleted.Raise(quest);
        ann.player().OnPopOtherPlayersBalloon.Raise();
    });
    // With the stays before it, this makes 73 s of play, within the 58 to 82 allowed for
    // FactionTime.
    day.Pass(65s);

    EXPECT_THAT(
        Stored(day, "LogInInformation"),
        ElementsAre(Pair("StreakIncreased", std::to_string(ann.Profile().loginStreakData->loginStreak))));
    EXPECT_THAT(Stored(day, "QuestInformation"), ElementsAre(Pair("First steps", "Complete")));
    EXPECT_THAT(Stored(day, "FactionTime"), ElementsAre(Pair("filmArts", About(70, 12))));
    EXPECT_THAT(Stored(day, "ToolsUsed"), UnorderedElementsAre(Pair("Map", "2"), Pair("Emotes", "1")));
    EXPECT_THAT(Stored(day, "MapLocations"), Contains(Pair("Outside", About(5))));
    EXPECT_THAT(Stored(day, "MapLocations"), Not(Contains(Key("Corridor"))));
    EXPECT_THAT(Stored(day, "ItemInteractions"), ElementsAre(Pair("Fez", "1")));
    EXPECT_THAT(Stored(day, "SessionTime"), IsEmpty());

    // Two steps of 40 metres count; the leap to the far side of the campus does not.
    const Vector3 home = ann.Position();
    // 40 out and 40 back make 80; had the last 70 counted too, the sum would be 150, far beyond
    // the margin of 5.
    for (const Vector3 place : {home + Vector3{40, 0, 0}, home, home + Vector3{70, 0, 0}}) {
        ann.Teleport(place);
        day.Pass(3s);
    }
    ann.Quit();
    EXPECT_THAT(Stored(day, "DistanceTravelled"), ElementsAre(Pair("DistanceTravelled", About(80, 5))));
    // The passes add up to 82 s (2 + 5 + 1 + 65 + 3 × 3), and the range of 80 to 96 leaves room
    // for the time that joining takes.
    EXPECT_THAT(Stored(day, "SessionTime"), ElementsAre(Pair("SessionLength", About(88, 8))));
    EXPECT_THAT(Stored(day, "BalloonsPopped"), ElementsAre(Pair("BalloonsPopped", "1")));
    EXPECT_THAT(Stored(day, "NPCInteractions"), ElementsAre(Pair("Dr Moss", "3")));
}

TEST(Analytics, FollowsTheNewAvatarAfterAReconnection) {
    OpenDay day;
    auto& ann = day.Join("Ann");
    // The avatar is looked up at each call, since the one from before the reconnection is gone
    // afterwards.
    const auto pop = [&] { ann.Do([&] { ann.player().OnPopOtherPlayersBalloon.Raise(); }); };
    pop();
    day.StopServer();
    ASSERT_TRUE(day.Await([&] { return !ann.IsInWorld(); }));
    day.StartServer();
    day.Pass(2s);
    ann.ClickOn("Try again");
    ASSERT_TRUE(day.Await([&] { return ann.IsInWorld(); }, 60s));
    pop();
    pop();
    ann.Quit();
    // One pop before the break and two after it stay separate rows, 1 and 2, rather than a single
    // 3: the count starts afresh with the new avatar.
    EXPECT_THAT(Stored(day, "BalloonsPopped"),
                ElementsAre(Pair("BalloonsPopped", "1"), Pair("BalloonsPopped", "2")));
    // A visit broken by a reconnection stores no session length, even after Quit.
    EXPECT_THAT(Stored(day, "SessionTime"), IsEmpty());
}

}  // namespace
}  // namespace qs
