/*
 * Feeds faulty quest lists to the catalogue's constructor and checks that each is refused with a
 * JsonError that tells the place or the reason. A helper wraps a single task in an otherwise
 * complete quest, so that only the task can be at fault.
 */
#include "campus/npc/QuestCatalogue.h"
#include "engine/core/Json.h"
#include "support/TestPeer.h"

namespace qs {

namespace {

using QuestFiles = PeerTest;

TEST_F(QuestFiles, AFaultIsReportedWithItsPlaceAndReason) {
    const auto withTask = [](const std::string& task) {
        return R"({"id": "a", "title": "A", "steps": [{"hint": "Go", "tasks": [)" + task + "]}]}";
    };
    // Valid on its own. The first case lists it twice, so that the copy at index 1 is the one
    // refused.
    const std::string good = withTask(R"({"kind": "summon", "npc": "x"})");
    const std::pair<std::string, const char*> cases[] = {
        {good + "," + good, "quests[1].id: there is already a quest 'a'"},
        {R"({"id": "a", "title": "A", "steps": []})", "quests[0].steps: needs at least one entry"},
        {R"({"id": "a", "titel": "A"})", "there is no field 'titel'"},
        {R"({"id": "a", "title": "A", "faculty": "law"})", "faculty: there is no choice named 'law'"},
        {withTask(R"({"kind": "dance"})"), "tasks[0].kind: there is no kind of task 'dance'"},
        {withTask(R"({"kind": "lines", "lines": ["Hi"]})"), "tasks[0].npc"},
        {withTask(R"({"kind": "gift", "piece": "fez"})"), "the wardrobe has no piece 'fez'"},
        {withTask(R"({"kind": "video", "npc": "x", "video": "cats"})"), "has no video 'cats'"},
        {withTask(R"({"kind": "questLine", "quests": ["b"]})"), "there is no quest 'b'"},
        {withTask(
             R"({"kind": "callToAction", "npc": "x", "title": "T", "text": "T", "button": "B", "link": "file:///x"})"),
         "link: must begin with"},
    };
    for (const auto& [quests, fault] : cases) {
        // The fault need only be a part of the message, so a case may give just the place, such as
        // 'tasks[0].npc', or just the reason.
        EXPECT_THAT([&] { QuestCatalogue(Json::Parse(R"({"quests": [)" + quests + "]}")); },
                    testing::ThrowsMessage<JsonError>(testing::HasSubstr(fault)));
    }
}

}  // namespace

}  // namespace qs
