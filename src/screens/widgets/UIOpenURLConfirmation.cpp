/*
 * Shows a dialog with an item's icon, name, description and link, and activates the mouse for
 * gamepad users while it is open.
 */
#include "screens/widgets/UIOpenURLConfirmation.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/account/BackendClient.h"
#include "player/avatar/Player.h"
#include "world/items/ItemContainer.h"

namespace qs {

void UIOpenURLConfirmation::Enable(const ItemContainer& itemContainer) {
    Player::localPlayer->ActivateMouseForGamepad();
    canvas->SetEnabled(true);

    const ItemData& item = itemContainer.item;
    iconImage->sprite = item.itemSprite;
    itemTitle->text = item.itemName;
    itemDescription->text = item.itemDescription;
    itemURL->text = "[" + SiteUrl(item.linkedURL) + "]";
}

void UIOpenURLConfirmation::Disable() {
    // The local player may already be gone when the dialog closes; the canvas is switched off
    // either way.
    if (Player::localPlayer) Player::localPlayer->DeactivateMouseForGamepad();
    canvas->SetEnabled(false);
}

}  // namespace qs
