/*
 * Loads the quest files into one catalogue that the rest of the game points into. The constructor
 * goes through the files twice, first making an empty container for each id and then filling it,
 * so that a quest can refer to another wherever that one stands. Reading runs from quest to step
 * to task, with faults reported at the JSON value that caused them. Containers are held in a
 * deque, and the starters, the subjects and the tasks keep plain pointers to them, so they must
 * not be moved or removed.
 */
#include "campus/npc/QuestCatalogue.h"

#include <set>

#include "campus/GroundPlan.h"
#include "campus/npc/ContentChecks.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "foundation/util/Catalogue.h"
#include "player/wardrobe/WardrobeItem.h"

namespace qs {

namespace {

// A directory is listed in no fixed order, so the names go into a set, which makes the order of
// the quests the same everywhere. A folder that cannot be opened gives an empty set rather than an
// exception.
std::set<std::string> QuestFiles() {
    std::set<std::string> names;
    std::error_code unreadable;
    for (const auto& file : std::filesystem::directory_iterator(Paths::Content() / "quests", unreadable)) {
        if (file.path().extension() == ".json") names.insert("quests/" + file.path().filename().string());
    }
    return names;
}

// A missing key gives `otherwise`, but a value that is there and is not text is a fault, so a slip
// in a file is not taken for the default.
template <class Enum>
Enum ReadChoice(const Json& name, Enum otherwise) {
    if (name.IsNull()) return otherwise;
    if (!name.IsText()) name.Fail("expected a name");
    return FromJson<Enum>(name);
}

// Picks the largest sticker that the XP reaches: 60 gives XP_50, 20 gives XP_20, and 19 or less
// gives XP_5.
StickerType StickerFor(int xp) {
    if (xp >= 100) return StickerType::XP_100;
    if (xp >= 50) return StickerType::XP_50;
    return xp >= 20 ? StickerType::XP_20 : StickerType::XP_5;
}

// The key "piece" decides the sort of reward. An entry with both "piece" and "xp" is refused by
// the check of known keys.
std::shared_ptr<QuestReward> ReadReward(const Json& entry) {
    if (entry.Has("piece")) {
        RequireKnownKeys(entry, {"piece", "always"});
        const auto reward = std::make_shared<QuestRewardCosmeticItem>();
        // Points at the wardrobe's own item, which is why the wardrobe must be built before the
        // catalogue.
        reward->item = &RequiredPiece(entry["piece"]);
        reward->rewardIcon = reward->item->itemImage;
        reward->alwaysReward = OptionalFlag(entry["always"], true);
        return reward;
    }
    RequireKnownKeys(entry, {"xp", "sticker"});
    const auto reward = std::make_shared<QuestRewardXP>();
    reward->xp = entry["xp"].AsInt();
    if (reward->xp <= 0) entry["xp"].Fail("must be above 0");
    // The XP is checked first, since it also chooses the sticker when the file names none.
    reward->stickerData.stickerType = ReadChoice(entry["sticker"], StickerFor(reward->xp));
    reward->rewardIcon = Sprite::Icon("auto_awesome");
    return reward;
}

QuestRewards ReadRewards(const Json& list) {
    QuestRewards rewards;
    for (const Json& entry : OptionalItems(list)) rewards.push_back(ReadReward(entry));
    return rewards;
}

}  // namespace

QuestCatalogue::QuestCatalogue() {
    const auto files = QuestFiles();
    for (const std::string& name : files) ReadCatalogue(name, [&](const Json& file) { Declare(file); });
    for (const std::string& name : files) ReadCatalogue(name, [&](const Json& file) { Read(file); });

    // A sector of the hub without a quest stops the start-up. An empty or unreadable folder is
    // caught here too, as long as the plan has a subject.
    for (const plan::Subject& subject : plan::subjects) {
        if (!subjects.contains(subject.name))
            throw StartupError(Format("content/quests: no quest has the subject '{}'", subject.name));
    }
}

// Does not ask for a quest in every sector, so a file with a few quests is enough.
QuestCatalogue::QuestCatalogue(const Json& file) {
    Declare(file);
    Read(file);
}

// Searches in order from the front. The pointer stays good while quests are added at the end, as a
// deque does not move its elements then.
QuestContainer* QuestCatalogue::Find(std::string_view id) {
    const auto match =
        std::ranges::find_if(quests, [&](const QuestContainer& each) { return each.quest.ID == id; });
    return match == quests.end() ? nullptr : &*match;
}

// For ids that must exist. It relies on Fail throwing, as the pointer is followed right after.
QuestContainer& QuestCatalogue::Named(const Json& id) {
    QuestContainer* container = Find(id.AsText());
    if (!container) id.Fail(Format("there is no quest '{}'", id.AsText()));
    return *container;
}

void QuestCatalogue::Declare(const Json& file) {
    for (const Json& entry : file["quests"].Items()) {
        const std::string id = RequiredText(entry["id"]);
        // Find sees the quests of the files before as well, so an id must be unique across the
        // whole folder.
        if (Find(id)) entry["id"].Fail(Format("there is already a quest '{}'", id));
        quests.emplace_back().quest.ID = id;
    }
}

void QuestCatalogue::Read(const Json& file) {
    for (const Json& entry : file["quests"].Items()) ReadQuest(entry, Named(entry["id"]));
}

// The title and the faculty are set before the steps are read, because tasks copy them: an intro
// takes the title by default, a card the faculty, and a quest line both.
void QuestCatalogue::ReadQuest(const Json& entry, QuestContainer& container) {
    RequireKnownKeys(entry, {"id", "title", "type", "faculty", "subject", "starter", "steps", "rewards"});
    QuestData& quest = container.quest;
    quest.questTitle = RequiredText(entry["title"]);
    quest.questType = ReadChoice(entry["type"], QuestType::Active);
    quest.factionAlignment = ReadChoice(entry["faculty"], Faction::general);
    quest.questRewards = ReadRewards(entry["rewards"]);
    for (const Json& step : RequiredItems(entry["steps"])) ReadStep(step, quest);
    if (OptionalFlag(entry["starter"])) starters.push_back(&container);

    // What follows is for quests with a subject only; a field that concerns other quests must be
    // read above this line.
    if (!entry.Has("subject")) return;
    const std::string name = entry["subject"].AsText();
    const auto sector =
        std::ranges::find_if(plan::subjects, [&](const plan::Subject& each) { return each.name == name; });
    if (sector == plan::subjects.end()) entry["subject"].Fail(Format("the hub has no sector '{}'", name));
    // A faculty left out counts as general, so a quest for another faculty's sector has to name
    // it.
    if (sector->faculty != quest.factionAlignment)
        entry["faculty"].Fail(Format("this subject belongs to {}", EnumName(sector->faculty)));
    if (!subjects.emplace(name, &container).second) entry["subject"].Fail("another quest has this subject");
}

void QuestCatalogue::ReadStep(const Json& entry, QuestData& quest) {
    RequireKnownKeys(entry, {"hint", "tasks", "rewards", "rewardText"});
    // The reference to the new step holds through the loop below, because ReadTask gets the quest
    // as const and cannot add steps to it.
    QuestTaskData& step = quest.questTaskData.emplace_back();
    step.taskDescription = RequiredText(entry["hint"]);
    step.questRewards = ReadRewards(entry["rewards"]);
    step.questRewardDescription = OptionalText(entry["rewardText"]);
    for (const Json& task : RequiredItems(entry["tasks"])) step.questTasks.push_back(ReadTask(task, quest));
}

}  // namespace qs
