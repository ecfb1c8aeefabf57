#pragma once

#include "engine/core/Record.h"
#include "engine/core/Scene.h"
#include "engine/render/Texture.h"

namespace qs {

/// Also known as Wardrobe::itemTypes.
enum class WardrobeItemType : std::int32_t { Hair, Hat, FacialAccessory, FacialHair, HairColour, SkinColour };
QS_ENUM(WardrobeItemType, Hair, Hat, FacialAccessory, FacialHair, HairColour, SkinColour)

/// One cosmetic piece. The peer's WardrobeCatalogue owns it, so a pointer to it stays good.
struct WardrobeItem {
    std::string itemID;
    std::string itemName;
    std::string itemDescription;
    Template itemPrefab;  ///< What is attached to the head.
    TexturePtr itemImage;
    std::vector<TexturePtr> factionImages;  ///< By Faction, for a piece that takes the faction's colours.
    bool itemUnlocked = true;  ///< For the local player. What cannot be locked is always unlocked.
    bool useSchoolColors = false;
    WardrobeItemType itemType = WardrobeItemType::Hair;
    bool withHat = true;                ///< Of hair: a hat may be worn over it.
    bool withHair = true;               ///< Of a hat: hair may be worn under it.
    bool withFacialAccessories = true;  ///< Of a hat: glasses stay in view.
    bool withFacialHair = true;         ///< Of a hat: beard and moustache stay in view.
};

/// Whether that hair may show under that hat; either may be none. A hat that does not take the hair hides it,
/// and the chosen hair stays chosen, to come back under the next hat that shows it.
inline bool GoTogether(const WardrobeItem* hat, const WardrobeItem* hair) {
    return !hat || !hair || (hat->withHair && hair->withHat);
}

/// The categories of the look editors.
enum class CustomisationOption { Hair, Glasses, Mustache, Beard, Clothing, Skin, Hats };

}  // namespace qs
