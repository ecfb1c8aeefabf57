#include "foundation/profile/AwardCatalogue.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "npc/registry/NPCData.h"
#include "npc/registry/NPCDialogueDB.h"
#include "world/items/ItemCatalogue.h"

namespace qs {
namespace {

bool IsAnnouncedItem(std::string_view id) {
    const ItemContainer* container = Service<ItemCatalogue>().Find(id);
    return container && container->item.itemType == ItemType::Single;
}

bool IsIntroVideo(std::string_view address) {
    const auto* sheet = FindInScene<NPCDialogueDB>();
    if (!sheet || address.empty()) return false;
    return std::ranges::any_of(sheet->NPCDialogueChains,
                               [&](const auto& npc) { return npc && npc->introURL == address; });
}

}  // namespace

const AwardCatalogue::Quest* AwardCatalogue::FindQuest(std::string_view id) const {
    const auto quest = quests.find(id);
    return quest == quests.end() ? nullptr : &quest->second;
}

bool AwardCatalogue::Gives(XPEventType type, std::string_view signature) const {
    switch (type) {
        case XPEventType::Quest: return FindQuest(signature) != nullptr;
        case XPEventType::Item: return IsAnnouncedItem(signature);
        case XPEventType::WardrobePickup: return finds.contains(signature);
        case XPEventType::InformationalVideo: return IsIntroVideo(signature);
    }
    return false;  // A peer may send any number.
}

std::string RewardSignature(std::string_view questID, std::size_t index) {
    return Format("{} reward {}", questID, index + 1);
}

}  // namespace qs
