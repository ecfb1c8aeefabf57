#pragma once

#include <map>
#include <set>

#include "engine/core/Vector3.h"
#include "foundation/account/TitleSettings.h"
#include "foundation/profile/Faction.h"

namespace qs {

/// Where an award may be claimed: its claimer's avatar has lately stood within `reach` metres of `position`
/// (with the slack of `Player::Reaches`).
struct AwardPlace {
    Vector3 position;
    float reach = 0;
    std::string what;  ///< For the log.
};

/// What the campus pays XP for, and where, as this peer loaded it: the server pays an award only when this
/// gives it. The scene fills the quests, the finds and the places of items while it is built; items and intro
/// videos are read from their own catalogues, the NPCs from the server's own. Reached as
/// `Service<AwardCatalogue>()`.
class AwardCatalogue {
public:
    /// Metres. A stand or a tree is used from 2 m, and its reward card may be read a few steps on.
    static constexpr float standReach = 6;
    /// Metres. An NPC walks on while its video plays or its card is read, and the player stands still.
    static constexpr float npcReach = 15;
    /// Seconds before its claim in which the claimer stood there: a reward card may be read, and a video
    /// watched, before the claim is sent, and the visitor may walk on meanwhile.
    static constexpr double claimWindow = 120;

    struct Quest {
        Faction faculty = Faction::general;
        std::vector<int> xpRewards;  ///< Each XP reward of its steps, in order, then those of its end.
        /// Beside each reward: the NPCs by one of whom its step ends, or none where that is not known.
        std::vector<std::vector<std::string>> rewardNPCs;
        std::vector<std::string> endNPCs;  ///< Those by one of whom the quest itself ends.
        /// Quests to be finished before its rewards pay, as for a faculty's line of subjects.
        std::vector<std::string> prerequisites;
    };

    std::map<std::string, Quest, std::less<>> quests;
    /// Wardrobe pieces that lie about the campus to be found, with where each find of it stands.
    std::map<std::string, std::vector<Vector3>, std::less<>> finds;
    /// Items that stand about the campus (on a stand or in a tree), with where.
    std::map<std::string, std::vector<Vector3>, std::less<>> itemPlaces;

    const Quest* FindQuest(std::string_view id) const;

    /// Whether the campus has a thing that reports this signature for an award of this kind.
    bool Gives(XPEventType type, std::string_view id) const;

    /// Where the things stand that pay this award, as far as this server knows: a claimer reaches one of
    /// them. Empty where it knows no place.
    std::vector<AwardPlace> PlacesOf(XPEventType type, std::string_view id) const;
    /// Where the reward of a quest (from 0 in its list) is given; empty where no place is known.
    std::vector<AwardPlace> PlacesOfReward(const Quest& quest, std::size_t index) const;

private:
    static std::vector<AwardPlace> PlacesOfNpcs(const std::vector<std::string>& ids);
};

/// The signature under which an award of a kind is recorded as paid. Each kind has names of its own, so that
/// an item never shares one with a quest or a quest's reward.
std::string AwardSignature(XPEventType type, std::string_view id);

/// The signature that the same award had before each kind had names of its own. Profiles stored then hold
/// it, and it still counts as paid.
std::string FormerSignature(XPEventType type, std::string_view id);

/// The signature under which a quest's XP reward is recorded as paid, from 0 in the quest's list.
std::string RewardSignature(std::string_view questID, std::size_t index);

}  // namespace qs
