/*
 * Reads item definitions from JSON and looks them up by ID. Read fills a fresh container, checks
 * it against the entries already stored, and only then appends it. Appending to a deque leaves
 * references to its earlier elements valid, and the pointers given out by Find and Get depend on
 * that.
 */
#include "world/items/ItemCatalogue.h"

#include "engine/core/Log.h"
#include "engine/web/Url.h"
#include "foundation/util/Catalogue.h"
#include "player/avatar/Player.h"

namespace qs {

ItemCatalogue::ItemCatalogue() {
    ReadCatalogue("items.json", [this](const Json& json) { Read(json); });
}

ItemContainer* ItemCatalogue::Find(std::string_view id) {
    for (ItemContainer& container : items) {
        if (container.item.ID == id) return &container;
    }
    return nullptr;
}

ItemContainer& ItemCatalogue::Get(std::string_view id) {
    ItemContainer* container = Find(id);
    if (!container) throw StartupError(Format("items.json: the campus needs an item with the ID '{}'", id));
    return *container;
}

void ItemCatalogue::Read(const Json& json) {
    RequireKnownKeys(json, {"items"});
    for (const Json& entry : json["items"].Items()) {
        RequireKnownKeys(entry,
                         {"id", "name", "description", "type", "interaction", "model", "actionID", "link"});
        ItemContainer container;
        ItemData& item = container.item;
        item.ID = entry["id"].AsText();
        item.itemName = entry["name"].AsText();
        item.itemDescription = entry["description"].AsText();
        container.model = entry["model"].AsText();
        ReadJson(entry["type"], item.itemType);
        ReadJson(entry["interaction"], item.itemInteraction);
        ReadJson(entry["actionID"], item.actionID);
        ReadJson(entry["link"], item.linkedURL);

        // Only earlier entries are stored yet, so of two equal IDs the second is reported.
        if (item.ID.empty() || Find(item.ID)) entry["id"].Fail("every item needs an ID of its own");
        if (item.itemInteraction == ItemInteraction::Equip) CheckAction(entry["actionID"], item.actionID);
        const bool hasLink = item.linkedURL.starts_with('/') || IsWebUrl(item.linkedURL);
        // A link is required only of URL items; "/map" would pass as a page of the site.
        if (item.itemInteraction == ItemInteraction::URL && !hasLink) {
            entry["link"].Fail("expected an http or https address, or a page of the site");
        }
        items.push_back(std::move(container));
    }
}

void ItemCatalogue::CheckAction(const Json& place, int actionID) const {
    // 0 is the default of actionID, so it counts as having no action.
    if (actionID <= 0 || actionID == Player::carryAction || actionID == Player::driveAction) {
        place.Fail("an item to equip needs an action above 0, other than those of carrying and driving");
    }
    // The item being checked is not stored yet, so it cannot clash with itself.
    for (const ItemContainer& other : items) {
        if (other.item.actionID == actionID) place.Fail("'" + other.item.ID + "' already has this action");
    }
}

}  // namespace qs
