#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/render/Material.h"
#include "player/wardrobe/WardrobeItem.h"

namespace qs {

class SkeletonConnections;
class SkinnedMeshRenderer;
struct ProfileData;
struct WardrobeUnlocks;

/// The dresser: turns the look in a profile into the materials, body shape and pieces of a humanoid. The main
/// one dresses everyone and keeps the local player's unlocks; a look editor has one of its own.
///
/// Its profile, mesh and tones are those of whoever it dressed last, so hand it a profile with
/// UpdateForeignCharacter before editing. An index outside its table counts as 0.
class Wardrobe : public Component {
public:
    using itemTypes = WardrobeItemType;
    using Table = std::vector<WardrobeItem*>;

    /// The values of customiseIndex.
    enum Category { Hat = 1, Hair, Outfit, FacialAccessory, Moustache, Beard };
    static constexpr int outfitCount = 9;  ///< Trousers times three, plus shirt.

    /// What an outfit is cut from.
    struct Fabrics {
        MaterialPtr skin, shoes, socks, shirt, trousers;
    };
    /// The body's nine materials.
    static Materials OutfitMaterials(int shirtPantsIndex, const Fabrics& fabrics);

    static inline PeerLocal<Ref<Wardrobe>> localPlayerWardrobe;
    static inline StaticEvent<SkinnedMeshRenderer*> OnWardrobeApplied;
    static inline StaticEvent<WardrobeItem&> OnWardrobeItemUnlocked;

    Shared<ProfileData> profileData;  ///< Shared with whoever handed it over, not copied.
    Ref<Wardrobe> referenceWardrobe;  ///< Where a secondary dresser takes its tables from.
    Ref<SkinnedMeshRenderer> customiseCharacter;
    MaterialPtr mainMaterial;
    MaterialPtr skinMaterial;
    MaterialPtr shoesMaterial;
    MaterialPtr socksMaterial;
    MaterialPtr teamLight;
    MaterialPtr teamMid;
    MaterialPtr teamDark;
    Colour factionColourFA;
    Colour factionColourIA;
    Colour factionColourVC;
    Colour factionColourAA;
    Colour factionColourNPC;
    std::vector<Colour> skinColours;
    std::vector<Colour> hairColours;
    Table hairPrefabs;  ///< Entry 0 of each table is null, and means "none".
    Table hatPrefabs;
    Table beardPrefabs;
    Table stachePrefabs;
    Table facialAccessoriesPrefabs;
    Colour skinColour;
    Colour hairColour;
    Colour factionColour;
    Colour factionColourTint;
    Colour factionColourShade;
    int customiseIndex = 0;         ///< The Category being edited; any other value edits nothing.
    bool forceNotInstance = false;  ///< Marks a secondary dresser.
    Table unlockableItems;

    void UpdateForeignCharacter(const Shared<ProfileData>& profile, SkinnedMeshRenderer* mesh,
                                bool skipUpdate, bool ignoreUnlocks);
    void UpdateCharacter(SkinnedMeshRenderer* mesh, bool ignoreUnlocks);
    void UpdateFactionColour();
    void UpdateBodyShape(SkinnedMeshRenderer* mesh);
    void UpdateSkinColour(SkinnedMeshRenderer* mesh);
    void UpdateHairColour(SkinnedMeshRenderer* mesh, SkeletonConnections* rig);

    /// For the local player, and saves the unlocks.
    void UnlockItem(WardrobeItem& item);
    /// In the table of its type; 0 when it is not there.
    int GetItemIndex(const WardrobeItem& item) const;

    // Editing changes profileData and customiseCharacter. Locked pieces are stepped over.
    void UpdateCustomiseIndex(int page) { customiseIndex = page; }
    void ChangeItemIndex(bool next);
    void ChangeItemIndexDirect(int index);
    /// Chooses each of its pieces in turn, so that only what the player may wear is left.
    void ChoosePiecesOf(const ProfileData& profile);
    void ChangeShirtPantsIndex(int index);
    void ChangeSkinColour(int index);
    void ChangeHairColour(int index);

private:
    void OnCreate() override;
    void OnEnable() override;
    void LoadUnlocks(const Shared<WardrobeUnlocks>& unlocks);
    void DeeplinkReceived(const std::string& action, const std::string& id);

    void UpdateOutfit(SkinnedMeshRenderer* mesh);
    void UpdateFacialAccessory(SkinnedMeshRenderer* mesh, bool ignoreUnlocks);
    void UpdateFacialHair(SkinnedMeshRenderer* mesh);
    void UpdateHair(SkinnedMeshRenderer* mesh);
    void UpdateHat(SkinnedMeshRenderer* mesh, bool ignoreUnlocks);
    void Wear(Ref<SceneObject>& worn, const WardrobeItem* piece, const SkeletonConnections& rig) const;
    WardrobeItem* WornHat() const;
    WardrobeItem* WornHair() const;

    const Table* EditedTable() const;
    int* EditedIndex() const;
    void Choose(int candidate, int step);
};

/// The table's entry; entry 0 for an index outside it.
template <class T>
T EntryOf(const std::vector<T>& table, int index) {
    if (table.empty()) return {};
    return table[index >= 0 && index < int(table.size()) ? std::size_t(index) : 0];
}

}  // namespace qs
