/*
 * Gives each faction its number, its colour and its written name. Both lookups index a table by
 * the enum's value, so the tables must stay in the enum's order, and a value past their end gets a
 * fallback instead of a read beyond the table.
 */
#pragma once

#include "engine/core/Record.h"

namespace qs {

/// The first four are the faculties. A peer may send any byte.
enum class Faction : std::uint8_t {
    // The faculties must stay in front: BlankChar draws one as a number below facultyCount.
    creativeTech,
    filmArts,
    visualCommunication,
    animationArts,
    guest,
    general
};
QS_ENUM(Faction, creativeTech, filmArts, visualCommunication, animationArts, guest, general)

constexpr int facultyCount = 4;
// Sizes both tables and bounds both lookups, so it has to grow with the enum.
constexpr int factionCount = 6;

struct ProfileDataExtensions {
    static constexpr Colour colourCT = Colour::Bytes(231, 73, 34);
    static constexpr Colour colourFA = Colour::Bytes(45, 170, 221);
    static constexpr Colour colourVC = Colour::Bytes(247, 187, 46);
    static constexpr Colour colourAA = Colour::Bytes(152, 128, 214);
    static constexpr Colour colourGuest = Colour::Bytes(108, 108, 108);
    static constexpr Colour colourGen = Colour::Bytes(28, 28, 28);

    /// Magenta for a value that is no faction.
    static constexpr Colour GetColour(Faction faction) {
        constexpr Colour colours[factionCount] = {colourCT, colourFA,    colourVC,
                                                  colourAA, colourGuest, colourGen};
        // The enum's type is unsigned, so an upper bound is enough: 4 gives colourGuest, 200 gives
        // magenta.
        return int(faction) < factionCount ? colours[int(faction)] : Colour{1, 0, 1, 1};
    }
};

/// As signs and screens write it.
constexpr const char* FactionName(Faction faction) {
    constexpr const char* names[factionCount] = {"Creative Technology", "Film Arts", "Visual Communication",
                                                 "Animation Arts",      "Guest",     "Larkmoor"};
    return int(faction) < factionCount ? names[int(faction)] : "";
}

}  // namespace qs
