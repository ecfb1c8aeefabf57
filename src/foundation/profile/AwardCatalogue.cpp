/*
 * Decides whether a reported award exists and where it may be claimed, and builds the signatures
 * under which it is recorded. Each kind has its own source: quests and finds come from the
 * catalogue's maps, videos from the active NPCs, and items from the item catalogue, though their
 * places come from a map here. An unknown ID gives false or an empty list, not an error.
 */
#include "foundation/profile/AwardCatalogue.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "npc/behaviour/NPCDialogueChain.h"
#include "npc/registry/NPCData.h"
#include "npc/registry/NPCManager.h"
#include "world/items/ItemCatalogue.h"

namespace qs {
namespace {

using V2NPC::NPCManager;

bool IsAnnouncedItem(std::string_view id) {
    const ItemContainer* container = Service<ItemCatalogue>().Find(id);
    // A catalogued item of another type is refused just as an unknown ID is.
    return container && container->item.itemType == ItemType::Single;
}

/// The NPCs that this server has placed whose intro video is at the address: none for one that the sheet
/// disables or that was left out of it.
std::vector<const SceneObject*> PresentersOf(std::string_view address) {
    std::vector<const SceneObject*> presenters;
    // An empty address is turned away, or it would match each NPC whose introURL is empty.
    if (!NPCManager::Instance.Get() || address.empty()) return presenters;
    for (const auto& npc : NPCManager::Instance->activeNPCs) {
        // The pointers are borrowed from the active NPCs; callers use them at once and do not keep
        // them.
        if (npc && npc->Record().introURL == address) presenters.push_back(&npc->object());
    }
    return presenters;
}

std::vector<AwardPlace> AtEach(const std::vector<Vector3>& positions, float reach, std::string_view what) {
    std::vector<AwardPlace> places;
    for (Vector3 position : positions) places.push_back({position, reach, std::string(what)});
    return places;
}

template <class Map>
std::vector<Vector3> Listed(const Map& map, std::string_view id) {
    // The maps compare with std::less<>, so a string_view is looked up without building a string.
    const auto found = map.find(id);
    return found == map.end() ? std::vector<Vector3>{} : found->second;
}

}  // namespace

const AwardCatalogue::Quest* AwardCatalogue::FindQuest(std::string_view id) const {
    const auto quest = quests.find(id);
    return quest == quests.end() ? nullptr : &quest->second;
}

// A true answer does not promise a place: an item may be in the item catalogue and yet have no
// entry in itemPlaces.
bool AwardCatalogue::Gives(XPEventType type, std::string_view id) const {
    switch (type) {
        case XPEventType::Quest: return FindQuest(id) != nullptr;
        case XPEventType::Item: return IsAnnouncedItem(id);
        case XPEventType::WardrobePickup: return finds.contains(id);
        case XPEventType::InformationalVideo: return !PresentersOf(id).empty();
    }
    return false;  // A peer may send any number.
}

std::vector<AwardPlace> AwardCatalogue::PlacesOf(XPEventType type, std::string_view id) const {
    switch (type) {
        // A quest leaves the switch for the lookup below it. So does a number outside the
        // enumeration, which only Gives turns away.
        case XPEventType::Quest: break;
        case XPEventType::Item: return AtEach(Listed(itemPlaces, id), standReach, id);
        case XPEventType::WardrobePickup: return AtEach(Listed(finds, id), standReach, id);
        case XPEventType::InformationalVideo: {
            std::vector<AwardPlace> places;
            for (const SceneObject* npc : PresentersOf(id))
                places.push_back({npc->Position(), npcReach, npc->name});
            return places;
        }
    }
    const Quest* quest = FindQuest(id);
    return quest ? PlacesOfNpcs(quest->endNPCs) : std::vector<AwardPlace>{};
}

std::vector<AwardPlace> AwardCatalogue::PlacesOfReward(const Quest& quest, std::size_t index) const {
    // The list is indexed from 0: with two entries, 0 and 1 are valid and 2 gives an empty list.
    if (index >= quest.rewardNPCs.size()) return {};
    return PlacesOfNpcs(quest.rewardNPCs[index]);
}

std::vector<AwardPlace> AwardCatalogue::PlacesOfNpcs(const std::vector<std::string>& ids) {
    std::vector<AwardPlace> places;
    if (!NPCManager::Instance.Get()) return places;
    for (const std::string& id : ids) {
        // An NPC that the sheet lacks cannot be met, and tells nothing of where its step ends.
        const SceneObject* npc = NPCManager::Instance->FindNPCByID(id);
        // One unknown NPC empties the whole answer: if the second of two is missing, the place of
        // the first is dropped as well.
        if (!npc) return {};
        places.push_back({npc->Position(), npcReach, npc->name});
    }
    return places;
}

std::string AwardSignature(XPEventType type, std::string_view id) {
    switch (type) {
        case XPEventType::Quest: return std::string(id);  // Clients look for a finished quest by its ID.
        // The prefix keeps kinds apart: the ID "apple" becomes "item:apple" here and "find:apple"
        // for a wardrobe piece, so paying one does not mark the other as paid.
        case XPEventType::Item: return Format("item:{}", id);
        case XPEventType::WardrobePickup: return Format("find:{}", id);
        case XPEventType::InformationalVideo: return Format("video:{}", id);
    }
    return std::string(id);
}

std::string FormerSignature(XPEventType, std::string_view id) { return std::string(id); }

std::string RewardSignature(std::string_view questID, std::size_t index) {
    // The text counts from 1, so index 0 of the quest "intro" gives "intro reward 1". Signatures
    // are stored with the account, so a changed wording would no longer match the rewards already
    // recorded.
    return Format("{} reward {}", questID, index + 1);
}

}  // namespace qs
