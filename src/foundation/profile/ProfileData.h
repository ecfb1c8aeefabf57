#pragma once

#include "foundation/profile/DirectChat.h"
#include "foundation/profile/LoginStreakData.h"
#include "npc/quests/QuestProgress.h"
#include "world/items/ItemProgress.h"
#include "world/items/PassportStickerData.h"

namespace qs {

struct PosRot {
    Vector3 position;
    float yRot = 0;  ///< Degrees.
};
QS_RECORD(PosRot, position, yRot)

struct WardrobeUnlocks {
    std::vector<MaybeText> itemIDs;
};
QS_RECORD(WardrobeUnlocks, itemIDs)

struct XPHistory {
    std::vector<MaybeText> signatures;  ///< Of the awards that have been paid.

    bool Has(const std::string& signature) const;

    /// False when it was there already.
    bool Add(const std::string& signature);
};
QS_RECORD(XPHistory, signatures)

struct QuestProgression {
    std::vector<Shared<QuestProgress>> questProgression;
    MaybeText lastActiveQuestID;
};
QS_RECORD(QuestProgression, questProgression, lastActiveQuestID)

struct ItemProgression {
    std::vector<Shared<ItemProgress>> itemProgression;
};
QS_RECORD(ItemProgression, itemProgression)

struct PassportStickerProgression {
    std::vector<Shared<PassportStickerData>> passportStickerProgression;
};
QS_RECORD(PassportStickerProgression, passportStickerProgression)

/// All that is kept of a player: stored whole at the backend, and sent whole to the server.
struct ProfileData {
    /// Bytes on the wire of what others may see of one profile, all records together. Each joiner is sent
    /// every player's, so a full house at this bound must stay well inside the backlog that a link may have
    /// (8 MB): 500 of them take 6 MB. A player who has done everything has about a third of it.
    static constexpr std::size_t largestPublicView = 8 << 10;

    MaybeText nickname;
    MaybeText email;  ///< Of a staff login.
    Faction faction = Faction::creativeTech;
    Shared<WardrobeUnlocks> wardrobeUnlocks = Shared<WardrobeUnlocks>::New();
    float level = 0;  ///< The fraction is the way to the next level.
    int XP = 0;       ///< Set it through SetXP.
    int balloonsPopped = 0;
    Shared<qs::XPHistory> XPHistory = Shared<qs::XPHistory>::New();
    Shared<QuestProgression> questProgression = Shared<QuestProgression>::New();
    Shared<ItemProgression> itemProgression = Shared<ItemProgression>::New();
    Shared<PassportStickerProgression> passportStickerProgression = Shared<PassportStickerProgression>::New();

    // Indices into the wardrobe's tables; for a worn piece 0 is none.
    int skinColourIndex = 0;
    int hairColourIndex = 0;
    int shirtPantsIndex = 0;
    int hatPrefabIndex = 0;
    int hairPrefabIndex = 0;
    int beardPrefabIndex = 0;
    int stachePrefabIndex = 0;
    int accessoriesPrefabIndex = 0;

    // From 0 to 100.
    float bodyShapeFull = 0;
    float bodyShapeCurved = 0;
    float bodyShapeSlim = 0;

    PosRot transformPosRot;  ///< Where the avatar last stood.
    std::vector<Shared<DirectChat>> directChats;
    Shared<LoginStreakData> loginStreakData = Shared<LoginStreakData>::New();
    MaybeText eventsLastUpdated;  ///< The stamp of the website's events that the player last saw.

    /// The plain look in a random faculty.
    static Shared<ProfileData> BlankChar();

    /// A random look from the main wardrobe's tables, in a random faculty.
    static Shared<ProfileData> RandomiseChar();

    int xp() const { return XP; }

    /// Also sets the level, by this peer's title settings. A sum too large for the field stops at its limit.
    void SetXP(std::int64_t value);

    /// The look as text, in the form that the NPC sheet takes.
    std::string GetWardrobeLoadoutHash() const;

    /// The nickname, the faction, the eight indices and the three body shapes.
    void CopyLookFrom(const ProfileData& other);

    /// Long enough to be claimed as a display name.
    bool HasNickname() const;
};
QS_RECORD(ProfileData, nickname, email, faction, wardrobeUnlocks, level, XP, balloonsPopped, XPHistory,
          questProgression, itemProgression, passportStickerProgression, skinColourIndex, hairColourIndex,
          shirtPantsIndex, hatPrefabIndex, hairPrefabIndex, beardPrefabIndex, stachePrefabIndex,
          accessoriesPrefabIndex, bodyShapeFull, bodyShapeCurved, bodyShapeSlim, transformPosRot, directChats,
          loginStreakData, eventsLastUpdated)

/// What other players may know of a profile: no e-mail address and no direct chats.
Shared<ProfileData> PublicView(const Shared<ProfileData>& profile);

}  // namespace qs
