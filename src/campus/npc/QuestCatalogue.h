#pragma once

#include <map>

#include "npc/dialogue/Dialogue.h"
#include "npc/quests/QuestContainer.h"

namespace qs {

class Json;

/// Every quest of content/quests/*.json; docs/content.md describes the files. Reached as
/// `Service<QuestCatalogue>()`, once the main wardrobe has been built.
class QuestCatalogue {
public:
    /// A fault in a file is a StartupError.
    QuestCatalogue();
    /// From one file's worth. Throws JsonError.
    explicit QuestCatalogue(const Json& file);
    QuestCatalogue(const QuestCatalogue&) = delete;

    /// Null when there is no such quest.
    QuestContainer* Find(std::string_view id);

    std::deque<QuestContainer> quests;
    std::vector<QuestContainer*> starters;
    std::map<std::string, QuestContainer*> subjects;  ///< By the name of a sector of the hub.

private:
    /// All quests are declared before any is read, since they name one another.
    void Declare(const Json& file);
    void Read(const Json& file);
    void ReadQuest(const Json& entry, QuestContainer& container);
    void ReadStep(const Json& entry, QuestData& quest);
    QuestContainer& Named(const Json& id);

    // QuestCatalogueTasks.cpp
    std::shared_ptr<QuestTask> ReadTask(const Json& entry, const QuestData& quest);
    DialogueObject& ReadDialogue(const Json& segments);

    std::deque<DialogueObject> dialogues;
};

}  // namespace qs
