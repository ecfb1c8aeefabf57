/*
 * Turns wardrobe.json into lists of colours and tables of pieces. Each piece is stored once, in
 * items, and the tables hold pointers to it. Read goes through the lists one after another, and
 * ReadTable checks every entry before storing it; a bad one ends the reading with an error.
 */
#include "player/wardrobe/WardrobeCatalogue.h"

#include "engine/core/Strings.h"
#include "foundation/util/Catalogue.h"

namespace qs {
namespace {

// A piece as the file gives it. It has no type, which follows from the list it stands in, and it
// says "locked" where WardrobeItem keeps the opposite.
struct Entry {
    std::string itemID;
    std::string itemName;
    std::string itemDescription;
    bool locked = false;
    bool useSchoolColors = false;
    bool withHat = true;
    bool withHair = true;
    bool withFacialAccessories = true;
    bool withFacialHair = true;
};
QS_RECORD(Entry, itemID, itemName, itemDescription, locked, useSchoolColors, withHat, withHair,
          withFacialAccessories, withFacialHair)

std::vector<Colour> ReadColours(const Json& entries) {
    std::vector<Colour> colours;
    for (const Json& entry : entries.Items()) {
        const auto colour = Colour::Parse(entry.AsText());
        if (!colour) entry.Fail("expected a colour such as \"#F6CBA5\"");
        colours.push_back(*colour);
    }
    // Colours have no null entry in front, so an empty list would leave no entry 0 for a bad index
    // to fall back on.
    if (colours.empty()) entries.Fail("at least one colour is needed");
    return colours;
}

}  // namespace

WardrobeCatalogue::WardrobeCatalogue() {
    ReadCatalogue("wardrobe.json", [this](const Json& json) { Read(json); });
}

WardrobeItem* WardrobeCatalogue::Find(std::string_view itemID) {
    const auto found = std::ranges::find(items, itemID, &WardrobeItem::itemID);
    return found == items.end() ? nullptr : &*found;
}

void WardrobeCatalogue::Read(const Json& json) {
    RequireKnownKeys(json, {"skinColours", "hairColours", "hats", "hair", "glasses", "moustaches", "beards"});
    skinColours = ReadColours(json["skinColours"]);
    hairColours = ReadColours(json["hairColours"]);
    hats = ReadTable(json["hats"], WardrobeItemType::Hat);
    hair = ReadTable(json["hair"], WardrobeItemType::Hair);
    glasses = ReadTable(json["glasses"], WardrobeItemType::FacialAccessory);
    moustaches = ReadTable(json["moustaches"], WardrobeItemType::FacialHair);
    beards = ReadTable(json["beards"], WardrobeItemType::FacialHair);
}

WardrobeCatalogue::Table WardrobeCatalogue::ReadTable(const Json& entries, WardrobeItemType type) {
    // The null entry makes the first piece number 1. Profiles store these numbers, so a piece put
    // anywhere but at the end of its list changes what saved looks show.
    Table table{nullptr};
    for (const Json& json : entries.Items()) {
        const auto entry = ReadEntry<Entry>(json);
        if (entry.itemID.empty() || entry.itemName.empty())
            json.Fail("a piece needs an itemID and an itemName");
        // Find searches the pieces of all lists read so far, so a hat and a beard cannot share an
        // ID either.
        if (Find(entry.itemID)) json.Fail("the ID '" + entry.itemID + "' is used twice");
        // The dresser tests itemUnlocked for just these two kinds; a lock on hair or a beard would
        // not keep it from being worn.
        if (entry.locked && type != WardrobeItemType::Hat && type != WardrobeItemType::FacialAccessory)
            json.Fail("only hats and glasses can be locked");

        items.push_back({.itemID = entry.itemID,
                         .itemName = entry.itemName,
                         .itemDescription = entry.itemDescription,
                         .itemUnlocked = !entry.locked,
                         .useSchoolColors = entry.useSchoolColors,
                         .itemType = type,
                         .withHat = entry.withHat,
                         .withHair = entry.withHair,
                         .withFacialAccessories = entry.withFacialAccessories,
                         .withFacialHair = entry.withFacialHair});
        // Adding to the end of a deque leaves its elements where they are, so these pointers stay
        // valid. In a vector they would dangle as soon as it grew.
        table.push_back(&items.back());
        if (entry.locked) lockable.push_back(&items.back());
    }
    return table;
}

}  // namespace qs
