#pragma once

#include <map>

#include "npc/dialogue/Dialogue.h"

namespace qs {

/// What the things on the campus say, from content/dialogue.json. Reached as `Service<DialogueCatalogue>()`.
class DialogueCatalogue {
public:
    /// A fault in the file is a StartupError, and so is asking for a name that it lacks.
    DialogueCatalogue();
    DialogueCatalogue(const DialogueCatalogue&) = delete;

    const Dialogue& Lines(const std::string& name);
    DialogueObject& Conversation(const std::string& name);

private:
    std::map<std::string, Dialogue> lines;
    std::map<std::string, DialogueObject> conversations;
};

}  // namespace qs
