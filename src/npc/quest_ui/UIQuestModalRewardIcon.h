#pragma once

#include "engine/ui/Image.h"
#include "foundation/util/ObjectPool.h"

namespace qs {

class Text;
struct WardrobeItem;
namespace Corbel::Items {
class ItemContainer;
}
using Corbel::Items::ItemContainer;

/// A reward's picture on a coloured ground, perhaps with its XP or a button to put it on.
class UIQuestModalRewardIcon : public Component {
public:
    Ref<Image> icon;
    Ref<Text> text;
    Ref<SceneObject> xpLabel;  ///< Holds the text.
    Ref<Image> bgColourImage;
    Ref<SceneObject> equipButton;

    /// Starts clean, with no number and nothing to equip; call the others after it.
    void SetIconColour(const Sprite& sprite, Colour colour);
    void SetXPColour(int xp, const Sprite& sprite, Colour colour);
    void SetWardrobeReward(WardrobeItem& item);
    void SetItemReward(ItemContainer& item);

    void EquipItem();

private:
    WardrobeItem* wardrobeItem = nullptr;
    ItemContainer* itemContainer = nullptr;
};

/// Its object is the row in which the icons stand.
class POOL_UIQuestModalRewardIcon : public ObjectPool<UIQuestModalRewardIcon> {};

}  // namespace qs
