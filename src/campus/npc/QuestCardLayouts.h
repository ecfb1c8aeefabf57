#pragma once

#include "engine/core/SceneObject.h"
#include "foundation/profile/Faction.h"

namespace qs {

class UIQuestModalDisplayCallToAction;

/// The intro, conclusion, reward and redeem cards, and the holder of the NPCs' own.
void BuildQuestCards();

/// Makes `root`, a child of that holder, into an NPC's card.
UIQuestModalDisplayCallToAction& BuildNpcCard(SceneObject& root, Faction faction);

/// The faculty's colour; a fresh green for what belongs to no faculty, whose own is nearly black.
constexpr Colour QuestColour(Faction faction) {
    return int(faction) < facultyCount ? ProfileDataExtensions::GetColour(faction) : Colour::Hex(0x2FC486);
}

}  // namespace qs
