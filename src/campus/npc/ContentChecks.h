#pragma once

#include <functional>

#include "engine/core/Json.h"
#include "npc/dialogue/Dialogue.h"

namespace qs {

struct WardrobeItem;

// What the readers of quests and dialogue share. Each throws a JsonError that says where.

/// A text that is not empty.
std::string RequiredText(const Json& value);
std::string OptionalText(const Json& value, const std::string& otherwise = {});
bool OptionalFlag(const Json& value, bool otherwise = false);
/// A list with at least one entry.
std::vector<Json> RequiredItems(const Json& list);
std::vector<Json> OptionalItems(const Json& list);
std::vector<std::string> RequiredLines(const Json& list);
WardrobeItem& RequiredPiece(const Json& id);

/// A segment or a choice is a plain text, or an object. `link` is given a choice's value under `linkKey`.
std::vector<DialogueSegment> ReadSegments(const Json& list, const std::string& linkKey,
                                          const std::function<void(const Json&, DialogueChoice&)>& link);

}  // namespace qs
