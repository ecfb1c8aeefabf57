#include "campus/npc/NpcScene.h"

#include "campus/GroundPlan.h"
#include "campus/npc/NpcScreens.h"
#include "campus/npc/NpcTemplates.h"
#include "campus/npc/QuestCardLayouts.h"
#include "campus/npc/QuestCatalogue.h"
#include "campus/npc/QuestProps.h"
#include "engine/core/Paths.h"
#include "engine/core/Settings.h"
#include "foundation/account/BackendClient.h"
#include "foundation/network/QSNetworkManager.h"
#include "foundation/profile/AwardCatalogue.h"
#include "npc/behaviour/PathSetup.h"
#include "npc/quests/CardTasks.h"
#include "npc/quests/NPCTasks.h"
#include "npc/quests/QuestManager.h"
#include "npc/registry/NPCDialogueDB.h"
#include "npc/registry/NPCManager.h"
#include "player/actions/UICharacterActions.h"

namespace qs {

namespace {

/// Calls `use` with each task of that kind of every quest, and the quest.
template <class Task>
void ForEachTask(const std::function<void(const Task&, const QuestData&)>& use) {
    for (const QuestContainer& container : Service<QuestCatalogue>().quests) {
        for (const QuestTaskData& step : container.quest.questTaskData) {
            for (const auto& task : step.questTasks) {
                if (const auto* wanted = dynamic_cast<const Task*>(task.get())) use(*wanted, container.quest);
            }
        }
    }
}

/// The sheet comes from the web, so this is the first moment at which the quests can be checked against it.
void WarnOfMissingNpcs(const NPCDialogueDB& sheet) {
    const auto isListed = [&](const std::string& id) {
        return std::ranges::any_of(sheet.NPCDialogueChains,
                                   [&](const auto& npc) { return npc->npcEnabled && npc->npcID == id; });
    };
    ForEachTask<NPCQuestTask>([&](const NPCQuestTask& task, const QuestData& quest) {
        if (!isListed(task.npcID))
            Log::Warning("The quest '{}' needs the NPC '{}', which the sheet lacks", quest.ID, task.npcID);
    });
}

/// The NPCs beside whom a step ends, which is where its rewards are given; none where one of its tasks is not
/// done with an NPC.
std::vector<std::string> GiversOf(const QuestTaskData& step) {
    std::vector<std::string> givers;
    for (const auto& task : step.questTasks) {
        const auto* withNpc = dynamic_cast<const NPCQuestTask*>(task.get());
        if (!withNpc) return {};
        givers.push_back(withNpc->npcID);
    }
    return givers;
}

/// A card that is read where the step before it ended.
bool IsReadInPlace(const std::shared_ptr<QuestTask>& task) {
    return dynamic_cast<const QuestTask_QuestIntro*>(task.get()) ||
           dynamic_cast<const QuestTask_QuestConclusion*>(task.get()) ||
           dynamic_cast<const QuestTask_RewardModal*>(task.get());
}

/// The NPCs beside whom a quest ends: those of its last step that is not only cards to read.
std::vector<std::string> GiversOfTheEnd(const QuestData& quest) {
    for (auto step = quest.questTaskData.rbegin(); step != quest.questTaskData.rend(); ++step) {
        if (!std::ranges::all_of(step->questTasks, IsReadInPlace)) return GiversOf(*step);
    }
    return {};
}

/// The server pays a quest's XP rewards from here, and never from what a client says they were.
void ListQuestAwards() {
    AwardCatalogue& awards = Service<AwardCatalogue>();
    const auto addXP = [](const QuestRewards& rewards, const std::vector<std::string>& givers,
                          AwardCatalogue::Quest& listed) {
        for (const auto& reward : rewards) {
            if (const auto* xp = dynamic_cast<const QuestRewardXP*>(reward.get())) {
                listed.xpRewards.push_back(xp->xp);
                listed.rewardNPCs.push_back(givers);
            }
        }
    };
    for (const QuestContainer& container : Service<QuestCatalogue>().quests) {
        const QuestData& quest = container.quest;
        AwardCatalogue::Quest& listed = awards.quests[quest.ID];
        listed = {.faculty = quest.factionAlignment};
        for (const QuestTaskData& step : quest.questTaskData)
            addXP(step.questRewards, GiversOf(step), listed);
        listed.endNPCs = GiversOfTheEnd(quest);
        addXP(quest.questRewards, listed.endNPCs, listed);
    }
    ForEachTask<QuestTask_QuestLine>([&](const QuestTask_QuestLine& line, const QuestData& quest) {
        for (const QuestContainer* subject : line.questsToComplete)
            awards.quests[quest.ID].prerequisites.push_back(subject->quest.ID);
    });
}

void BuildQuestManager() {
    QuestCatalogue& catalogue = Service<QuestCatalogue>();
    auto& manager = CreateObject("Quest Manager").Add<QuestManager>();
    for (QuestContainer& quest : catalogue.quests) manager.allQuests.push_back(&quest);
    manager.starterQuests = catalogue.starters;

    auto& actionBar = *FindInScene<UICharacterActions>(Inactive::Include);
    actionBar.selfieCamQuestRequirement = catalogue.subjects.at("Photography");
    actionBar.emotesQuestRequirement = catalogue.subjects.at("Acting & Screen Writing");
}

void BuildNpcManager() {
    const Settings& settings = Service<Settings>();
    SceneObject& object = CreateObject("NPC Manager");
    object.Add<NetworkIdentity>();
    auto& sheet = object.Add<NPCDialogueDB>();
    sheet.DBUrl = SiteUrl(settings.Text("npcs.sheet"));
    sheet.DBUrlDev = SiteUrl(settings.Text("npcs.dev_sheet"));
    sheet.useDevSpreadsheet = settings.Bool("npcs.use_dev_sheet");
    NPCDialogueDB::OnDialogueUpdated.Join(sheet, [&sheet] { WarnOfMissingNpcs(sheet); });
    auto& manager = object.Add<NPCManager>();
    ForEachTask<QuestTask_NPCTravelToPlayer>([&](const QuestTask_NPCTravelToPlayer& task, const QuestData&) {
        manager.summonable.insert(task.npcID);
    });
    RegisterNpcTemplates(manager);
}

void BuildNavigation() {
    const bool onServer = QSNetworkManager::dedicatedServer;
    const Vector3 half{plan::island.size.x / 2, 0, plan::island.size.y / 2};

    SceneObject& object = CreateObject("Navigation");
    auto& mesh = object.Add<ServerPathCacheFile>();
    mesh.settings.area = Bounds{(plan::island.centre - half).WithY(plan::dungeonFloor - 2),
                                (plan::island.centre + half).WithY(plan::towerTop.y + 3)};
    // A client has scenery that the server lacks, so each keeps a file of its own.
    mesh.cacheFile = Paths::Generated() / (onServer ? "server.navmesh" : "client.navmesh");
    // A client takes floors and walls away to see indoors, and must keep the mesh of the whole campus.
    if (onServer) object.Add<PathUpdateHandler>();
}

}  // namespace

void BuildNpcWorld() {
    Service<QuestCatalogue>();  // A fault in the files stops the server too.
    ListQuestAwards();
    BuildNpcManager();
    BuildNavigation();
}

void BuildNpcScreens() {
    BuildQuestManager();
    BuildQuestProps();
    BuildQuestHint();
    BuildSubjectPicker();
    BuildDialogueNotices();
    BuildDialogueDisplay();
    BuildQuestCards();
    BuildQuestVideo();
    BuildIntroVideo();
}

}  // namespace qs
