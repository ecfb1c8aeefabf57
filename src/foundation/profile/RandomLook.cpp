/*
 * Draws a random avatar look on top of BlankChar, which supplies the faculty and zeros for all
 * that is not drawn. Later steps may undo earlier ones, so their order matters. The local player's
 * wardrobe must exist before the call.
 */
#include "engine/core/Random.h"
#include "foundation/profile/ProfileData.h"
#include "player/wardrobe/Wardrobe.h"

namespace qs {
namespace {

/// Those skin colours are too close to that faculty's clothes.
bool Clashes(int skin, Faction faction) {
    return (skin == 4 && faction == Faction::creativeTech) ||
           (skin == 5 && (faction == Faction::filmArts || faction == Faction::animationArts)) ||
           (skin == 6 && faction == Faction::visualCommunication);
}

template <class Table>
int AnyIndex(const Table& table) {
    return Random::Int(0, int(table.size()));
}

bool OneIn(int count) { return Random::Int(0, count) == 0; }

// Whole numbers from 0 to 99, as the upper bound is left out.
float AnyWeight() { return float(Random::Int(0, 100)); }

}  // namespace

Shared<ProfileData> ProfileData::RandomiseChar() {
    const Wardrobe& wardrobe = *Wardrobe::localPlayerWardrobe.Get();
    const Shared<ProfileData> profile = BlankChar();
    // Only the skin is drawn again, the faculty stays; the loop ends only if the table has a
    // colour that does not clash.
    do {
        profile->skinColourIndex = AnyIndex(wardrobe.skinColours);
    } while (Clashes(profile->skinColourIndex, profile->faction));
    profile->hairColourIndex = AnyIndex(wardrobe.hairColours);
    profile->shirtPantsIndex = Random::Int(0, 8);
    profile->hairPrefabIndex = AnyIndex(wardrobe.hairPrefabs);
    if (OneIn(3)) {
        profile->beardPrefabIndex = AnyIndex(wardrobe.beardPrefabs);
        profile->stachePrefabIndex = AnyIndex(wardrobe.stachePrefabs);
    }
    if (OneIn(2)) profile->accessoriesPrefabIndex = AnyIndex(wardrobe.facialAccessoriesPrefabs);
    // The reference picks which one of the two shapes gets the weight; the other stays 0.
    float& build = OneIn(2) ? profile->bodyShapeFull : profile->bodyShapeSlim;
    build = AnyWeight();
    if (OneIn(2)) {
        profile->bodyShapeCurved = AnyWeight();
        // Takes off what the beard step may have put on, so it has to come after it.
        profile->beardPrefabIndex = profile->stachePrefabIndex = 0;
    }
    return profile;
}

}  // namespace qs
