#pragma once

#include "player/camera/CursorManager.h"
#include "world/interactables/Interactable.h"
#include "world/items/ItemContainer.h"

namespace qs {

struct WardrobeItem;

/// An item to be found.
class Interactable_Item : public Interactable {
public:
    ItemContainer* itemContainer = nullptr;
    bool skipFoundIfNotGained = false;
    bool found = false;

    bool ValidateInteractable(CursorInteractionTypes& cursorInteractionType) override;
    void Interact() override;

private:
    /// False for an item that is no link.
    bool OfferLink();
};

/// A wardrobe piece to be found.
class Interactable_Wardrobe : public Interactable {
public:
    WardrobeItem* wardrobeItem = nullptr;
    bool found = false;

    bool ValidateInteractable(CursorInteractionTypes& cursorInteractionType) override;
    void Interact() override;
};

}  // namespace qs
