/*
 * Keeps the journal's grid of inventory items in step with inventoryItems, one cell per
 * ItemContainer. AddInventoryItem builds a cell and wires its click, which leads either to the
 * link confirmation window or to InventoryItemSelected, where an Equip item triggers a player
 * action. InventoryItemActivated moves the one shared highlighter by the container's equipped
 * state. Adding and removing both adjust inventoryCounter and raise OnInventoryChanged, so list,
 * cells and counter must change together.
 */
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "foundation/util/Links.h"
#include "player/avatar/Player.h"
#include "player/camera/CursorManager.h"
#include "screens/journal/UIJournal.h"
#include "screens/journal/UIJournalCustomisationOption.h"
#include "screens/widgets/UIOpenURLConfirmation.h"
#include "world/items/ItemContainer.h"

namespace qs {

bool JournalExtensions::Contains(const std::vector<UIJournal::InventoryItem>& inventoryItems,
                                 const ItemContainer& item) {
    // Compares addresses, so two containers that hold equal data count as different items.
    return std::ranges::count(inventoryItems, &item, &UIJournal::InventoryItem::linkedItemContainer) > 0;
}

void UIJournal::AddInventoryItem(ItemContainer& item, bool fromProfileData) {
    if (JournalExtensions::Contains(inventoryItems, item))
        return Log::Info("Item already added to inventory");

    const ItemData& data = item.item;
    SceneObject& object = Instantiate(JournalSelectionGridItemPrefab, JournalInventory_Content);
    object.name = data.itemName;
    // The counter moves with the list: with three cells at 0 to 2 the new one goes to 3, and the
    // entry below stores 3 before the counter becomes 4.
    object.SetSiblingIndex(inventoryCounter);
    auto& cell = object.Get<UIJournalCustomisationOption>();
    cell.itemImage->sprite = data.itemSprite;
    cell.SetCaption(data.itemName);
    // The click keeps a reference to the container, which must therefore outlive the cell. Kinds
    // other than URL and Equip end in InventoryItemSelected without effect.
    object.Get<Button>().onClick.Join(*this, [this, &item] {
        if (item.item.itemInteraction == ItemInteraction::URL) return OpenUrlConfirmationWindow(item);
        InventoryItemSelected(item);
    });

    inventoryItems.push_back(
        {inventoryCounter++, object, &item, data.actionID, &cell.notificationDot, data.linkedURL});
    cell.notificationDot.ShowNotificationDot(false);
    // An item restored from the profile is not news, so it gets no dot.
    if (!fromProfileData) ShowInventoryNotificationDot(cell);
    OnInventoryChanged.Raise();
}

void UIJournal::ShowInventoryNotificationDot(UIJournalCustomisationOption& cell) {
    cell.notificationDot.ShowNotificationDot(true);
    inventoryNotificationDots.push_back(&cell.notificationDot);
    DotOf(JournalCategory::Stuff).ShowNotificationDot(true);
}

void UIJournal::RemoveInventoryItem(ItemContainer& item) {
    const auto entry = std::ranges::find(inventoryItems, &item, &InventoryItem::linkedItemContainer);
    if (entry == inventoryItems.end()) return;

    // Goes first: if the highlighter hangs under this cell, DestroyNow would take it along. The
    // dot's pointer leaves its list before the cell dies, and the entry is erased last because
    // both steps read it.
    ParkInventoryHighlighter();
    std::erase(inventoryNotificationDots, entry->notificationDot);
    entry->linkedGO->DestroyNow();
    inventoryItems.erase(entry);
    --inventoryCounter;
    OnInventoryChanged.Raise();
}

void UIJournal::ClearAllInventoryItems() {
    while (!inventoryItems.empty()) RemoveInventoryItem(*inventoryItems.back().linkedItemContainer);
}

void UIJournal::ParkInventoryHighlighter() {
    SelectedItemHighlighter_Inventory->SetParent(JournalInventory_Content, Keep::Local);
    SelectedItemHighlighter_Inventory->SetActive(false);
}

void UIJournal::InventoryItemSelected(ItemContainer& itemContainer) {
    if (itemContainer.item.itemInteraction == ItemInteraction::Equip)
        Player::localPlayer->TriggerAction(itemContainer);
}

void UIJournal::InventoryItemActivated(ItemContainer& itemContainer) {
    if (!itemContainer.isEquipped()) return SelectedItemHighlighter_Inventory->SetActive(false);
    const auto entry = std::ranges::find(inventoryItems, &itemContainer, &InventoryItem::linkedItemContainer);
    if (entry == inventoryItems.end()) return;

    SelectedItemHighlighter_Inventory->SetActive(true);
    UpdateSelectedHighlighter(SelectedItemHighlighter_Inventory, JournalInventory_Content,
                              entry->linkedGO->SiblingIndex(), false, false);
    CustomisationInactive();
}

// Links

void UIJournal::OpenUrlConfirmationWindow(ItemContainer& itemContainer) {
    Player::localPlayer->ActivateMouseForGamepad();
    CursorManager::instance->CursorDefault();
    openUrlConfirmationWindow_Canvas->Enable(itemContainer);

    // A copy, so that the click handler does not depend on the item. Clearing the button first
    // leaves it a single handler; otherwise confirming would also open the links of earlier
    // windows.
    const std::string url = itemContainer.item.linkedURL;
    openUrlConfirmationWindow_ConfirmButton->onClick.Clear();
    openUrlConfirmationWindow_ConfirmButton->onClick.Join(*this, [this, url] { OpenInventoryItemURL(url); });
    for (const InventoryItem& entry : inventoryItems) {
        // Entries that share the link lose their dots together.
        if (entry.linkedURL == url) entry.notificationDot->ShowNotificationDot(false);
    }
}

void UIJournal::CloseUrlConfirmationWindow() {
    CursorManager::instance->CursorDefault();
    openUrlConfirmationWindow_Canvas->Disable();
    openUrlConfirmationWindow_ConfirmButton->onClick.Clear();
    // Closing also has to work while there is no local player.
    if (Player::localPlayer) Player::localPlayer->DeactivateMouseForGamepad();
}

void UIJournal::OpenInventoryItemURL(const std::string& itemURL) { OpenLink(itemURL); }

}  // namespace qs
