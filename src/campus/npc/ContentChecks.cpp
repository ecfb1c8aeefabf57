/*
 * Reads values from content JSON and reports a bad one by calling Fail on that very value, so that
 * the error can say where it is. The Required functions reject an empty text, an empty list or an
 * unknown id, while the Optional ones turn a null into a default. ReadSegments builds dialogue on
 * top of them and leaves the meaning of a choice's link to its caller.
 */
#include "campus/npc/ContentChecks.h"

#include "engine/core/Log.h"
#include "engine/core/Peer.h"
#include "foundation/util/Catalogue.h"
#include "player/wardrobe/WardrobeCatalogue.h"

namespace qs {

std::string RequiredText(const Json& value) {
    std::string text = value.AsText();
    if (text.empty()) value.Fail("must not be empty");
    return text;
}

std::string OptionalText(const Json& value, const std::string& otherwise) {
    // Only a null brings the fallback: an empty text counts as given and comes back empty.
    return value.IsNull() ? otherwise : value.AsText();
}

bool OptionalFlag(const Json& value, bool otherwise) { return value.IsNull() ? otherwise : value.AsBool(); }

std::vector<Json> RequiredItems(const Json& list) {
    std::vector<Json> items = list.Items();
    if (items.empty()) list.Fail("needs at least one entry");
    return items;
}

std::vector<Json> OptionalItems(const Json& list) {
    return list.IsNull() ? std::vector<Json>() : list.Items();
}

std::vector<std::string> RequiredLines(const Json& list) {
    std::vector<std::string> lines;
    for (const Json& line : RequiredItems(list)) lines.push_back(RequiredText(line));
    return lines;
}

WardrobeItem& RequiredPiece(const Json& id) {
    WardrobeItem* piece = Service<WardrobeCatalogue>().Find(id.AsText());
    if (!piece) id.Fail(Format("the wardrobe has no piece '{}'", id.AsText()));
    return *piece;
}

std::vector<DialogueSegment> ReadSegments(const Json& list, const std::string& linkKey,
                                          const std::function<void(const Json&, DialogueChoice&)>& link) {
    const auto textOf = [](const Json& entry, const std::string& otherKey) {
        if (entry.IsText()) return RequiredText(entry);
        RequireKnownKeys(entry, {"text", otherKey});
        return RequiredText(entry["text"]);
    };
    std::vector<DialogueSegment> segments;
    for (const Json& entry : RequiredItems(list)) {
        DialogueSegment& segment = segments.emplace_back(textOf(entry, "choices"));
        if (entry.IsText()) continue;
        // An object must offer at least one choice, so a segment without choices has to be written
        // as plain text.
        for (const Json& answer : RequiredItems(entry["choices"])) {
            DialogueChoice& choice = segment.dialogueChoices.emplace_back(textOf(answer, linkKey));
            // A plain answer, or an object without the link key, never reaches `link`, and the
            // choice keeps its default target.
            if (answer.IsObject() && answer.Has(linkKey)) link(answer[linkKey], choice);
        }
    }
    return segments;
}

}  // namespace qs
