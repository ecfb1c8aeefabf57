#include "engine/render/SkinnedMeshRenderer.h"
#include "foundation/account/AccountManager.h"
#include "player/wardrobe/Wardrobe.h"

namespace qs {

int Wardrobe::GetItemIndex(const WardrobeItem& item) const {
    const auto indexIn = [&](const Table& table) {
        const auto found = std::ranges::find(table, &item);
        return found == table.end() ? 0 : int(found - table.begin());
    };
    switch (item.itemType) {
        case itemTypes::Hair: return indexIn(hairPrefabs);
        case itemTypes::Hat: return indexIn(hatPrefabs);
        case itemTypes::FacialAccessory: return indexIn(facialAccessoriesPrefabs);
        case itemTypes::FacialHair: return indexIn(beardPrefabs);
        default: return 0;
    }
}

const Wardrobe::Table* Wardrobe::EditedTable() const {
    switch (customiseIndex) {
        case Hat: return &hatPrefabs;
        case Hair: return &hairPrefabs;
        case FacialAccessory: return &facialAccessoriesPrefabs;
        case Moustache: return &stachePrefabs;
        case Beard: return &beardPrefabs;
        default: return nullptr;
    }
}

int* Wardrobe::EditedIndex() const {
    switch (customiseIndex) {
        case Hat: return &profileData->hatPrefabIndex;
        case Hair: return &profileData->hairPrefabIndex;
        case Outfit: return &profileData->shirtPantsIndex;
        case FacialAccessory: return &profileData->accessoriesPrefabIndex;
        case Moustache: return &profileData->stachePrefabIndex;
        case Beard: return &profileData->beardPrefabIndex;
        default: return nullptr;
    }
}

void Wardrobe::ChangeItemIndex(bool next) {
    const int* index = EditedIndex();
    if (!index) return;
    const int count = EditedTable() ? int(EditedTable()->size()) : outfitCount;
    const int step = next ? 1 : -1;
    Choose((*index >= 0 && *index < count ? *index : 0) + step, step);
}

void Wardrobe::ChangeItemIndexDirect(int index) {
    if (EditedIndex()) Choose(index, 1);
}

void Wardrobe::Choose(int candidate, int step) {
    const Table* table = EditedTable();
    const int last = (table ? int(table->size()) : outfitCount) - 1;
    const auto wrapped = [&](int index) { return index > last ? 0 : index < 0 ? last : index; };
    const auto isLocked = [&](int index) {
        const WardrobeItem* piece = table ? EntryOf(*table, index) : nullptr;
        return piece && !piece->itemUnlocked && !AccountManager::staffUser;
    };
    // Entry 0 is never locked, so this ends.
    for (candidate = wrapped(candidate); isLocked(candidate);) candidate = wrapped(candidate + step);
    *EditedIndex() = candidate;

    // A hair style chosen under a hat that does not go with it takes the hat off. A hat chosen over such hair
    // only hides it: the hair stays chosen, and comes back when the hat goes or gives way to one that shows
    // it. Clearing it lost the visitor's hair for good at the first helmet.
    if (customiseIndex == Hair && WornHair() && !GoTogether(WornHat(), WornHair()))
        profileData->hatPrefabIndex = 0;

    // A hat covers and uncovers the other pieces, so the whole head is dressed again.
    UpdateCharacter(customiseCharacter, false);
}

void Wardrobe::ChoosePiecesOf(const ProfileData& profile) {
    const auto choose = [this](Category category, int index) {
        customiseIndex = category;
        ChangeItemIndexDirect(index);
    };
    // The hat last, so that a stored hat over hair that it hides is not taken off by the hair's choice.
    if (profile.hairPrefabIndex != 0) choose(Hair, profile.hairPrefabIndex);
    if (profile.hatPrefabIndex != 0) choose(Hat, profile.hatPrefabIndex);
    choose(Outfit, profile.shirtPantsIndex);
    choose(FacialAccessory, profile.accessoriesPrefabIndex);
    choose(Moustache, profile.stachePrefabIndex);
    choose(Beard, profile.beardPrefabIndex);
}

void Wardrobe::ChangeShirtPantsIndex(int index) {
    profileData->shirtPantsIndex = index;
    UpdateOutfit(customiseCharacter);
}

void Wardrobe::ChangeSkinColour(int index) {
    profileData->skinColourIndex = index;
    UpdateSkinColour(customiseCharacter);
    UpdateOutfit(customiseCharacter);
}

void Wardrobe::ChangeHairColour(int index) {
    profileData->hairColourIndex = index;
    UpdateHairColour(customiseCharacter, nullptr);
}

}  // namespace qs
