#pragma once

#include <map>
#include <set>

#include "foundation/account/TitleSettings.h"
#include "foundation/profile/Faction.h"

namespace qs {

/// What the campus pays XP for, as this peer loaded it: the server pays an award only when this gives it.
/// The scene fills the quests and the finds while it is built; items and intro videos are read from their
/// own catalogues. Reached as `Service<AwardCatalogue>()`.
class AwardCatalogue {
public:
    struct Quest {
        Faction faculty = Faction::general;
        std::vector<int> xpRewards;  ///< Each XP reward of its steps, in order, then those of its end.
    };

    std::map<std::string, Quest, std::less<>> quests;
    std::set<std::string, std::less<>> finds;  ///< Wardrobe pieces that lie about the campus to be found.

    const Quest* FindQuest(std::string_view id) const;

    /// Whether the campus has a thing that reports this signature for an award of this kind.
    bool Gives(XPEventType type, std::string_view signature) const;
};

/// The signature under which a quest's XP reward is recorded as paid, from 0 in the quest's list.
std::string RewardSignature(std::string_view questID, std::size_t index);

}  // namespace qs
