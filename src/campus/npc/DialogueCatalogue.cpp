/*
 * Loads the campus dialogue once, in the constructor, into two tables by name, and afterwards only
 * looks entries up. Conversations point straight at one another inside their table, so a choice
 * can lead to one that is read later, or back to an earlier one.
 */
#include "campus/npc/DialogueCatalogue.h"

#include "campus/npc/ContentChecks.h"
#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "foundation/util/Catalogue.h"

namespace qs {

namespace {

template <class Entry>
Entry& Required(std::map<std::string, Entry>& table, const char* section, const std::string& name) {
    // Uses find because operator[] would add an empty entry for a misspelt name. The error reads
    // like "content/dialogue.json: lines.bench: is missing".
    const auto match = table.find(name);
    if (match == table.end())
        throw StartupError(Format("content/dialogue.json: {}.{}: is missing", section, name));
    return match->second;
}

}  // namespace

DialogueCatalogue::DialogueCatalogue() {
    ReadCatalogue("dialogue.json", [&](const Json& file) {
        RequireKnownKeys(file, {"lines", "conversations"});
        for (const std::string& name : file["lines"].Keys())
            lines[name].lines = RequiredLines(file["lines"][name]);

        const Json all = file["conversations"];
        const auto link = [&](const Json& name, DialogueChoice& choice) {
            if (!all.Has(name.AsText())) name.Fail(Format("there is no conversation '{}'", name.AsText()));
            // This may create the target before its turn to be read. The pointer stays good
            // because a std::map does not move its entries when it grows.
            choice.nextDialogue = &conversations[name.AsText()];
        };
        for (const std::string& name : all.Keys()) {
            conversations[name].name = name;
            // ReadSegments refuses an empty list, so an empty conversation skips it and keeps just
            // its name.
            if (!all[name].Items().empty())
                conversations[name].dialogueSegments = ReadSegments(all[name], "next", link);
        }
    });
}

const Dialogue& DialogueCatalogue::Lines(const std::string& name) { return Required(lines, "lines", name); }

DialogueObject& DialogueCatalogue::Conversation(const std::string& name) {
    return Required(conversations, "conversations", name);
}

}  // namespace qs
