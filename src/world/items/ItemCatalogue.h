#pragma once

#include <deque>
#include <string_view>

#include "world/items/ItemContainer.h"

namespace qs {

class Json;

/// The items of content/items.json. Reached as `Service<ItemCatalogue>()`.
class ItemCatalogue {
public:
    ItemCatalogue();
    /// Throws JsonError.
    explicit ItemCatalogue(const Json& json) { Read(json); }
    ItemCatalogue(const ItemCatalogue&) = delete;

    /// Null when there is no such item.
    ItemContainer* Find(std::string_view id);

    /// For an item that the campus cannot do without: a StartupError when it is missing.
    ItemContainer& Get(std::string_view id);

    std::deque<ItemContainer> items;

private:
    void Read(const Json& json);
    void CheckAction(const Json& place, int actionID) const;
};

}  // namespace qs
