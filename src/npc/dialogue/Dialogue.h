#pragma once

#include <string>
#include <vector>

namespace qs {

namespace Corbel::Quests {
class QuestContainer;
}
using Corbel::Quests::QuestContainer;
struct DialogueObject;

/// Lines that are spoken one after the other.
struct Dialogue {
    std::size_t currentIndex = 0;
    std::vector<std::string> lines;

    bool Next(std::string& line) {
        const bool hasMore = currentIndex < lines.size();
        line = hasMore ? lines[currentIndex++] : "";
        return hasMore;
    }
    void Reset() { currentIndex = 0; }
};

struct DialogueChoice {
    std::string dialogueChoice;               ///< On the button.
    QuestContainer* followOnQuest = nullptr;  ///< In a quest's dialogue, choosing it starts this.
    DialogueObject* nextDialogue = nullptr;   ///< On the dialogue display, choosing it leads here.
};

struct DialogueSegment {
    std::string dialogueText;
    std::vector<DialogueChoice> dialogueChoices;
};

/// Lines that may be answered.
struct DialogueObject {
    std::string name;
    std::vector<DialogueSegment> dialogueSegments;
    std::size_t currentIndex = 0;

    bool Next(const DialogueSegment*& segment) {
        segment = currentIndex < dialogueSegments.size() ? &dialogueSegments[currentIndex++] : nullptr;
        return segment != nullptr;
    }
    void Reset() { currentIndex = 0; }
};

}  // namespace qs
