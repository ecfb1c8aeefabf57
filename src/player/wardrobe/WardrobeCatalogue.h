#pragma once

#include <deque>

#include "engine/core/Colour.h"
#include "player/wardrobe/WardrobeItem.h"

namespace qs {

class Json;

/// The colours and pieces of content/wardrobe.json. Reached as `Service<WardrobeCatalogue>()`.
/// Profiles store indexes into these tables; entry 0 of each table of pieces is null and means "none".
class WardrobeCatalogue {
public:
    using Table = std::vector<WardrobeItem*>;

    WardrobeCatalogue();
    /// Throws JsonError.
    explicit WardrobeCatalogue(const Json& json) { Read(json); }
    WardrobeCatalogue(const WardrobeCatalogue&) = delete;

    /// Null when there is no such piece.
    WardrobeItem* Find(std::string_view itemID);

    std::deque<WardrobeItem> items;
    std::vector<Colour> skinColours;
    std::vector<Colour> hairColours;
    Table hats;
    Table hair;
    Table glasses;
    Table moustaches;
    Table beards;
    Table lockable;  ///< The pieces that have to be won; without a null entry.

private:
    void Read(const Json& json);
    Table ReadTable(const Json& entries, WardrobeItemType type);
};

}  // namespace qs
