#pragma once

#include "foundation/profile/ProfileData.h"

namespace qs {

namespace V2DDB {

enum class NPCType : std::int32_t { Informative, Quest };

/// One NPC as the sheet describes it.
struct NPCDialogueChain {
    MaybeText npcName;
    MaybeText npcDescription;
    bool npcEnabled = false;
    MaybeText npcID;  ///< Quests and visit requests find the NPC by it.
    bool shouldWander = false;
    int uniqueID = 0;  ///< The number of its first row.
    NPCType npcType = NPCType::Informative;
    Vector3 positionOverride;  ///< The origin means none.
    float rotationOverride = 0;
    MaybeText wardrobeOverride;
    MaybeText emailAddress;  ///< Of the staff member who may take its place.
    MaybeText introURL;
    bool gotGenChain = false;
    bool gotFactionChain = false;
    bool gotRandChain = false;
    bool gotPreQuestChain = false;
    bool gotQuestChain = false;
    bool gotPostQuestChain = false;
    MaybeList<MaybeText> npcChainGEN;
    MaybeList<MaybeText> npcChainRAND;  ///< Each alternative is its lines joined by "|".
    MaybeList<MaybeText> npcChainFA;
    MaybeList<MaybeText> npcChainCT;
    MaybeList<MaybeText> npcChainVC;
    MaybeList<MaybeText> npcChainAA;
};
QS_RECORD(NPCDialogueChain, npcName, npcDescription, npcEnabled, npcID, shouldWander, uniqueID, npcType,
          positionOverride, rotationOverride, wardrobeOverride, emailAddress, introURL, gotGenChain,
          gotFactionChain, gotRandChain, gotPreQuestChain, gotQuestChain, gotPostQuestChain, npcChainGEN,
          npcChainRAND, npcChainFA, npcChainCT, npcChainVC, npcChainAA)

}  // namespace V2DDB

/// What an NPC's object carries to the clients, which never read the sheet.
struct NPCData {
    Shared<ProfileData> _profile;  ///< Its name and look.
    Shared<V2DDB::NPCDialogueChain> _chain;
};
QS_RECORD(NPCData, _profile, _chain)

}  // namespace qs
