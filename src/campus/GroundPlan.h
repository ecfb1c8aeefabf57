#pragma once

#include <array>
#include <vector>

#include "engine/core/Shapes.h"
#include "foundation/profile/Faction.h"

/// Where everything on the campus lies. The scene, the map's pictures and the tests are all made from this.
/// North is +z, the ground is y = 0, and a yaw of 0 faces north.
namespace qs::plan {

/// A place to stand or to put something, and the way it faces.
struct Spot {
    Vector3 position;
    float yaw = 0;

    Pose ToPose() const { return {position, Quaternion::Yaw(yaw)}; }

    /// Another, measured along this one's right, up and forward.
    Spot Offset(Vector3 local, float turn = 0) const {
        return {position + Quaternion::Yaw(yaw) * local, yaw + turn};
    }
};

/// A named area: a rectangle, or the ellipse inside it. Its centre is free to stand on.
struct Place {
    const char* name;
    Vector3 centre;
    Vector2 size;  ///< Along x and z.
    Colour colour;
    bool round = false;

    constexpr Vector3 At(float east, float north) const { return centre + Vector3{east, 0, north}; }

    /// Seen from above.
    constexpr bool Covers(Vector3 point, float margin = 0) const {
        const float x = (point.x - centre.x) / (size.x / 2 + margin);
        const float z = (point.z - centre.z) / (size.y / 2 + margin);
        return round ? x * x + z * z <= 1 : x * x <= 1 && z * z <= 1;
    }
};

/// The campus is an island; beyond its fence one falls.
constexpr Place island{"Larkmoor", {0, 0, -8}, {164, 160}, Colour::Hex(0x86C95B)};
constexpr float upperFloor = 3.2F;
constexpr float dungeonFloor = -30;

// Outdoors

constexpr Place drivingGreen{"Driving Green", {14.5F, 0, 16.65F}, {111, 30.7F}, Colour::Hex(0x9BD66A)};
constexpr Place hub{"Subject Hub", {0, 0, 0}, {20, 20}, Colour::Hex(0xF3E3C3), true};
constexpr Place welcome{"Welcome Point", {0, 0, 17}, {9, 9}, Colour::Hex(0xFFD98A), true};
constexpr Place clockSquare{"Clock Square", {0, 0, -46}, {18, 24}, Colour::Hex(0xE9CFA8)};
constexpr Place stage{"Stage", {-26, 0, 48}, {24, 24}, Colour::Hex(0xE78FB3)};
constexpr Place hallOfFame{"Hall of Fame", {26, 0, 46}, {24, 18}, Colour::Hex(0xF2C14E)};
constexpr Place skatePark{"Skate Park", {60, 0, -18}, {28, 28}, Colour::Hex(0xA9B4CC)};
constexpr Place tower{"Tower", {62, 0, -48}, {20, 20}, Colour::Hex(0xD9775B), true};
constexpr Place pond{"Pond", {-60, 0, 6}, {28, 28}, Colour::Hex(0x6CC5E8), true};
constexpr Place grove{"Grove", {-60, 0, 46}, {32, 36}, Colour::Hex(0x4E9F5A), true};
constexpr Place grotto{"Grotto", {-62, 0, -40}, {22, 22}, Colour::Hex(0x7F8BA6), true};

// Buildings. Each floor is a corridor along the north side, with the stairs, and two rooms behind it.

constexpr Place buildingA{"Building A", {-24, 0, -33}, {28, 18}, Colour::Hex(0xF0B48A)};
constexpr Place buildingB{"Building B", {24, 0, -33}, {28, 18}, Colour::Hex(0x9CC8E8)};
constexpr Vector2 roomSize{14, 12};
constexpr Place cafeteria{"Cafeteria", {-17, 0, -36}, roomSize, Colour::Hex(0xF59E6B)};
constexpr Place makerSpace{"Maker Space", {-31, 0, -36}, roomSize, Colour::Hex(0x58BFA5)};
constexpr Place auditorium{"AV Auditorium", {17, 0, -36}, roomSize, Colour::Hex(0xB5506F)};
constexpr Place gallery{"Student Gallery", {31, upperFloor, -36}, roomSize, Colour::Hex(0xE8DCCB)};

/// In the order of Faction.
constexpr std::array<Place, facultyCount> studios{{
    {"Creative Technology Studio", {-17, upperFloor, -36}, roomSize, ProfileDataExtensions::colourCT},
    {"Film Arts Studio", {31, 0, -36}, roomSize, ProfileDataExtensions::colourFA},
    {"Visual Communication Studio", {17, upperFloor, -36}, roomSize, ProfileDataExtensions::colourVC},
    {"Animation Arts Studio", {-31, upperFloor, -36}, roomSize, ProfileDataExtensions::colourAA},
}};

/// Furniture keeps to a room's back half. Of its seven free spots, 0 to 2 form a row that faces the door, 3
/// and 4 lie beside the door, and 5 and 6 are the front corners.
constexpr Spot RoomSpot(const Place& room, int index) {
    constexpr Vector2 spots[] = {{-4, 1}, {0, 1}, {4, 1}, {-3, 4}, {3, 4}, {-5.8F, 4.8F}, {5.8F, 4.8F}};
    return {room.At(spots[index].x, spots[index].y)};
}

// Underground

constexpr Place dungeon{"Dungeon", {0, dungeonFloor, 0}, {30, 24}, Colour::Hex(0x5A5470)};
constexpr Place arena{"Arena", {-24, dungeonFloor, -74}, {24, 24}, Colour::Hex(0xC98F5A), true};

/// Those above ground. Where two overlap, the later one holds.
constexpr std::array places{drivingGreen, hub,        welcome,    clockSquare, stage,   hallOfFame,
                            skatePark,    tower,      pond,       grove,       grotto,  buildingA,
                            buildingB,    cafeteria,  makerSpace, auditorium,  gallery, studios[0],
                            studios[1],   studios[2], studios[3]};

struct Path {
    float width;
    std::vector<Vector3> points;  ///< A smooth curve runs through them.

    /// That curve, in steps of about a metre and a half.
    std::vector<Vector3> Line() const;
};
const std::vector<Path>& Paths();

// The hub's twelve sectors. The first starts at -z, and they run towards -x.

struct Subject {
    const char* name;
    Faction faculty;
    const char* icon;
};

constexpr std::array<Subject, 12> subjects{{
    {"Game Design", Faction::creativeTech, "sports_esports"},
    {"Software & Web", Faction::creativeTech, "code"},
    {"Robotics", Faction::creativeTech, "memory"},
    {"2D Animation", Faction::animationArts, "gesture"},
    {"3D Modelling", Faction::animationArts, "category"},
    {"Visual Effects", Faction::animationArts, "flare"},
    {"Photography", Faction::visualCommunication, "photo_camera"},
    {"Graphic Design", Faction::visualCommunication, "format_shapes"},
    {"Illustration", Faction::visualCommunication, "brush"},
    {"Cinematography", Faction::filmArts, "videocam"},
    {"Sound Design", Faction::filmArts, "graphic_eq"},
    {"Acting & Screen Writing", Faction::filmArts, "theaters"},
}};

/// The heading from the origin to the middle of a sector.
constexpr float SectorHeading(int sector) { return 180 + 30 * (float(sector) + 0.5F); }

// Spots that the scenery leaves free. A screen's or a board's yaw is the way its viewers look.

/// A new visitor looks south, over the hub to the two buildings.
constexpr Spot start{welcome.centre, 180};
constexpr Spot guide{{2.6F, 0, 13}, -25};

constexpr Spot stageScreen{{-26, 3.7F, 57.6F}, 0};  ///< The picture's centre; the scenery has its frame.
constexpr Vector2 stageScreenSize{9.6F, 5.4F};
constexpr Spot auditoriumScreen{{17, 1.7F, -41.6F}, 180};
constexpr Vector2 auditoriumScreenSize{4.4F, 2.475F};

/// On the ground, along the back of the hall's terrace; each has 6 m of width.
constexpr Spot xpBoard{{18.5F, 0, 52.5F}, 0};
constexpr Spot factionBars{{26, 0, 52.5F}, 0};
constexpr Spot balloonBoard{{33.5F, 0, 52.5F}, 0};
constexpr Spot podium{{26, 0, 48.5F}, 180};
constexpr Spot albumMarker{{34, 0, 42}, 0};

constexpr std::array<Spot, 4> cars{
    {{{15, 0, 9}, 0}, {{18.5F, 0, 9}, 0}, {{22, 0, 9}, 0}, {{25.5F, 0, 9}, 0}}};

/// The water is ankle deep, with a dry islet at its centre.
constexpr float pondWaterRadius = 10;
constexpr Spot duck{{-49, 0, 12}, 90};
constexpr Spot duckPortal{{-48, 0, 0}, 90};

constexpr std::array<Vector3, 5> shakeableTrees{
    {{-53, 0, 38}, {-66, 0, 39}, {-54, 0, 54}, {-24, 0, -12}, {24, 0, -12}}};

constexpr Vector3 towerTop{62, 14.4F, -48};
constexpr Vector3 treeHouse{-67, 4, 53};  ///< Reached by the moving platform.

/// Beside the paths, with 2 m of free ground around each: for people, stalls and things to find.
constexpr std::array<Spot, 20> nooks{{
    {{-4.5F, 0, 13.5F}, 20}, {{6, 0, 21}, -90},    {{-6, 0, 21}, 90},   {{-6, 0, -14}, 45},
    {{6, 0, -14}, -45},      {{-30, 0, -15}, 180}, {{30, 0, -15}, 180}, {{-5, 0, -42}, 90},
    {{5, 0, -42}, -90},      {{-18, 0, 41}, 180},  {{-34, 0, 41}, 180}, {{18, 0, 41}, 180},
    {{50, 0, -8}, -90},      {{52, 0, -28}, 0},    {{-46, 0, -10}, 90}, {{-59, 0, 32}, 180},
    {{-60, 0, -43}, 0},      {{-66, 0, -39}, 90},  {{5, 0, 44}, -90},   {{-5, 0, 60}, 90},
}};

}  // namespace qs::plan
