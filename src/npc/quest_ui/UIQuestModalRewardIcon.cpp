/*
 * Sets up one reward icon and handles its equip button. SetIconColour resets the icon to a plain
 * one, and the other setters add an XP amount or the button. They note a wardrobe piece or an
 * item, never both, and EquipItem acts on the one that is set.
 */
#include "npc/quest_ui/UIQuestModalRewardIcon.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/profile/UserProfile.h"
#include "player/avatar/Player.h"
#include "player/wardrobe/Wardrobe.h"
#include "screens/journal/UIJournal.h"
#include "world/items/ItemContainer.h"

namespace qs {

namespace {

// Records the piece's wardrobe index in the profile slot of its type, then has the journal equip
// it. A type without a case here skips only the first part.
void Wear(WardrobeItem& piece) {
    ProfileData& profile = *Player::localUserProfile->data.Get();
    const int index = Wardrobe::localPlayerWardrobe->GetItemIndex(piece);
    switch (piece.itemType) {
        case WardrobeItemType::Hair: profile.hairPrefabIndex = index; break;
        case WardrobeItemType::Hat: profile.hatPrefabIndex = index; break;
        case WardrobeItemType::FacialAccessory: profile.accessoriesPrefabIndex = index; break;
        case WardrobeItemType::FacialHair: profile.beardPrefabIndex = index; break;
        default: break;
    }
    UIJournal::Instance()->EquipWardobeItemFromQuest(piece);
    Player::localUserProfile->UpdateProfileCustomisation();
}

/// Says on the button what it does, or what it did: "Equip", then "Equipped", inert.
void Label(SceneObject& button, bool worn) {
    button.name = worn ? "Equipped" : "Equip";
    auto& face = button.Get<Button>();
    face.interactable = !worn;
    face.label->text = button.name;
    face.icon->sprite = Sprite::Icon(worn ? "check" : "checkroom");
}

/// Shown or gone.
void ShowButton(SceneObject& button, bool shown) {
    button.SetActive(shown);
    // Icons are reused, so one that last read "Equipped" must read "Equip" and be clickable again.
    Label(button, false);
}

}  // namespace

void UIQuestModalRewardIcon::SetIconColour(const Sprite& sprite, Colour colour) {
    xpLabel->SetActive(false);
    ShowButton(*equipButton, false);
    wardrobeItem = nullptr;
    itemContainer = nullptr;

    icon->sprite = sprite;
    // A sprite with a texture is tinted white; one without takes the colour that theme::TextOn
    // gives for the background.
    icon->colour = sprite.texture ? Colour::white : theme::TextOn(colour);
    bgColourImage->colour = colour;
}

void UIQuestModalRewardIcon::SetXPColour(int xp, const Sprite& sprite, Colour colour) {
    // Comes first, because it hides the XP label that is shown below.
    SetIconColour(sprite, colour);
    text->text = std::to_string(xp);
    xpLabel->SetActive(true);
}

void UIQuestModalRewardIcon::SetWardrobeReward(WardrobeItem& item) {
    ShowButton(*equipButton, true);
    // Only a pointer is kept, so the piece has to stay alive while the button can be clicked.
    wardrobeItem = &item;
    itemContainer = nullptr;
}

void UIQuestModalRewardIcon::SetItemReward(ItemContainer& item) {
    ShowButton(*equipButton, item.item.itemInteraction == ItemInteraction::Equip);
    itemContainer = &item;
    wardrobeItem = nullptr;
}

void UIQuestModalRewardIcon::EquipItem() {
    if (wardrobeItem) Wear(*wardrobeItem);
    if (itemContainer) Player::localPlayer->TriggerAction(*itemContainer);
    // It stays where it was, so that the card keeps its height and Continue stays under the pointer.
    Label(*equipButton, true);
}

}  // namespace qs
