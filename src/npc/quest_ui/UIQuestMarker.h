#pragma once

#include "engine/core/Component.h"
#include "foundation/profile/Faction.h"

namespace qs {

class Animator;

/// The sign over an NPC that has a task for the player.
class UIQuestMarker : public Component {
public:
    Ref<Animator> animator;  ///< Its object is the marker.

    /// The animator's flag that gives the marker that faction's colours.
    static const char* FlagOf(Faction faction);

    void Activate(Faction faction);
    void Deactivate();

private:
    std::string lastBool;
};

}  // namespace qs
