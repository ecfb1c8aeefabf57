#pragma once

#include <string>

#include "engine/core/Record.h"
#include "engine/render/Texture.h"
#include "world/items/ItemProgress.h"

namespace qs {

namespace Corbel::Items {

/// Only a Single item is announced by the reward pop-up and earns XP. None of the kinds keeps a count.
enum class ItemType : std::uint8_t { Single, Stackable, Redeemable };
QS_ENUM(ItemType, Single, Stackable, Redeemable)

/// What using the item does.
enum class ItemInteraction : std::uint8_t { URL, Equip, Static };
QS_ENUM(ItemInteraction, URL, Equip, Static)

struct ItemData {
    bool isGained = false;  ///< By the local player.
    std::string ID;
    ItemType itemType = ItemType::Single;
    std::string itemName;
    std::string itemDescription;
    TexturePtr itemSprite;
    ItemInteraction itemInteraction = ItemInteraction::Static;
    int actionID = 0;  ///< What equipping it switches on in the avatar's SetItemActionID.
    std::string linkedURL;

    void LoadItemProgress(const ItemProgress& progress) { isGained = progress.isGained; }
};

/// One item. The peer's ItemCatalogue owns it, so a pointer to it stays good.
class ItemContainer {
public:
    ItemData item;
    std::string model;  ///< Which of the campus's models it looks like.

    bool isEquipped() const;
};

}  // namespace Corbel::Items

using Corbel::Items::ItemContainer;
using Corbel::Items::ItemData;
using Corbel::Items::ItemInteraction;
using Corbel::Items::ItemType;

}  // namespace qs
