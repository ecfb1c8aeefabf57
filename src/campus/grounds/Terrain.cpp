/*
 * Models the ground of the campus as one Scenery, built on the first call of Terrain and shared by
 * reference afterwards. IslandPoint turns a square of -1 to 1 each way into the rounded island;
 * lawn, bedrock and shore take their edges from it, so they change shape together. Paths, plazas
 * and the driving green are flat sheets laid over the lawn, and the level constants decide which
 * one shows where they overlap. The welcome point is built around its own origin and moved to the
 * start.
 */
#include "campus/grounds/Models.h"
#include "campus/grounds/StreetProps.h"

namespace qs {

using namespace palette;

namespace {

// Must be even, as the bedrock starts at the middle line, and a multiple of the lawn's patch of 4,
// or the patches would not fit the grid.
constexpr int cells = 44;
constexpr float lakeLevel = -3.2F;

float Across(int line) { return float(line) * 2 / cells - 1; }

/// Small facets of slightly different greens; also what gives lamps something to shine on.
void Lawn(Scenery& scene) {
    constexpr int patch = 4;
    const auto corner = [](int x, int z) { return IslandPoint(Across(x), Across(z)).WithY(level::lawn); };
    const auto facet = [&](MeshBuilder::Path corners) {
        // Depends on the first corner, which both triangles of a cell share, so a broad wave of
        // colour runs over the lawn and only the roll tells the two apart.
        const float drift = std::sin(corners[0].x * 0.07F) * std::cos(corners[0].z * 0.09F) * 0.25F;
        scene.mesh.Paint(Lerp(grass, lime, 0.25F + drift + scene.Roll(-0.07F, 0.07F))).Face(corners);
    };
    for (int index = 0; index < cells * cells / (patch * patch); ++index) {
        scene.At({}, [&] {
            for (int cell = 0; cell < patch * patch; ++cell) {
                // Patch 13 starts at x 8 and z 4, because 13 % 11 is 2 and 13 / 11 is 1; its cell
                // 6 then lies at x 10, z 5.
                const int x = index % (cells / patch) * patch + cell % patch;
                const int z = index / (cells / patch) * patch + cell / patch;
                facet({corner(x, z), corner(x, z + 1), corner(x + 1, z + 1)});
                facet({corner(x, z), corner(x + 1, z + 1), corner(x + 1, z)});
            }
        });
    }
}

/// Strips from west to east, shorter where the corners are rounded.
void Bedrock(Scenery& scene) {
    // Holds the north-east quarter of the outline, from the middle of the east side over the
    // corner to the middle of the north side. Along it z grows and x shrinks, so two neighbouring
    // points bound a strip of positive depth.
    std::vector<Vector3> shore;
    for (int line = cells / 2; line <= cells; line += 2) shore.push_back(IslandPoint(1, Across(line)));
    for (int line = cells - 2; line >= cells / 2; line -= 2) shore.push_back(IslandPoint(Across(line), 1));
    const float middle = plan::island.centre.z;
    for (std::size_t i = 1; i < shore.size(); ++i) {
        const float depth = shore[i].z - shore[i - 1].z;
        const float north = (shore[i].z + shore[i - 1].z) / 2 - middle;
        // The earlier point is the wider one, so a strip reaches at least as far as the lawn above
        // it. The box is centred on x 0, which fits only while the island's centre lies there too,
        // and its top is at y 0.
        for (const float side : {1.0F, -1.0F})
            scene.Solid({0, -3, middle + side * north}, {shore[i - 1].x * 2, 3, depth});
    }
}

void Shore(Scenery& scene) {
    const auto outwards = [](Vector3 edge, float metres, float height) {
        return (edge + (edge - plan::island.centre).Normalized() * metres).WithY(height);
    };
    // Here from and to hold the metres out from the edge in x and the height in y.
    const auto band = [&](Vector3 a, Vector3 b, Vector2 from, Vector2 to, Colour colour) {
        scene.mesh.Paint(colour).Face({outwards(a, from.x, from.y), outwards(a, to.x, to.y),
                                       outwards(b, to.x, to.y), outwards(b, from.x, from.y)});
    };
    for (int side = 0; side < 4; ++side) {
        const auto edge = [side](int line) {
            const Vector3 square = Quaternion::Yaw(float(side) * 90) * Vector3{Across(line), 0, 1};
            return IslandPoint(square.x, square.z);
        };
        scene.At({}, [&] {
            for (int line = 0; line < cells; ++line) {
                const Vector3 a = edge(line);
                const Vector3 b = edge(line + 1);
                // A band starts where the previous one ends, so a pair of numbers that changes has
                // to change in both. The first starts on the lawn's own edge.
                band(a, b, {0, level::lawn}, {0.3F, -0.6F}, leaf);
                band(a, b, {0.3F, -0.6F}, {1.2F, lakeLevel}, earth.Shaded(scene.Roll(0.88F, 1.08F)));
                band(a, b, {1.2F, lakeLevel}, {2.2F, lakeLevel}, Lerp(water, chalk, 0.7F));
                band(a, b, {2.2F, lakeLevel}, {12, lakeLevel}, Lerp(water, chalk, 0.15F));
                band(a, b, {12, lakeLevel}, {90, lakeLevel}, water);
                band(a, b, {90, lakeLevel}, {330, lakeLevel}, water);
            }
        });
    }
}

void FarHills(Scenery& scene) {
    for (int index = 0; index < 26; ++index) {
        const float radius = scene.Roll(22, 40);
        // The 26 steps of 13.85 degrees close the circle. Centres lie 4 below the lake, so even
        // the smallest and flattest hill, 22 * 0.45 = 9.9 high, rises about 6 out of it.
        scene.At({plan::island.centre + OnCircle(float(index) * 13.85F, scene.Roll(165, 200), lakeLevel - 4)},
                 [&] {
                     const Colour green = Lerp(pine, grass, scene.Roll(0.2F, 0.9F));
                     scene.mesh.Paint(green.Shaded(0.85F), green.Shaded(1.1F))
                         .At({}, {}, {1, scene.Roll(0.45F, 0.85F), 1})
                         .Ico(radius, 1, 0.12F, index);
                 });
    }
}

/// In short pieces, so that lamplight shows on them.
void Paths(Scenery& scene) {
    for (const plan::Path& path : plan::Paths()) {
        const MeshBuilder::Path line = path.Line();
        scene.At({}, [&] {
            scene.mesh.Paint(kerb).At({0, level::kerb, 0}).Ribbon(line, path.width + 0.5F);
            scene.mesh.Paint(paving).At({0, level::path, 0}).Ribbon(line, path.width);
        });
    }
}

/// Mown in stripes, with a circuit painted on its eastern half and a bay for each car.
void DrivingGreen(Scenery& scene) {
    const plan::Place& green = plan::drivingGreen;
    constexpr int stripes = 37;
    constexpr int pieces = 8;
    const Vector2 piece{green.size.x / stripes, green.size.y / pieces};
    for (int stripe = 0; stripe < stripes; ++stripe) {
        scene.At({green.At((float(stripe) + 0.5F) * piece.x - green.size.x / 2, -green.size.y / 2)
                      .WithY(level::stripe)},
                 [&] {
                     scene.mesh.Paint(green.colour.Shaded(stripe % 2 ? 0.94F : 0.99F));
                     for (int i = 0; i < pieces; ++i)
                         scene.mesh.At({0, 0, (float(i) + 0.5F) * piece.y}).Tile(piece);
                 });
    }
    MeshBuilder::Path circuit;
    // Step 48 comes back to the point of step 0, which closes the ring.
    for (int step = 0; step <= 48; ++step) {
        const Vector3 round = OnCircle(float(step) * 7.5F, 1);
        // These are campus coordinates and do not follow plan::drivingGreen. The depth shrinks
        // towards the middle of the long sides, 5.5 at heading 0 against about 6.1 at heading 30,
        // which gives the oval a slight waist.
        circuit.push_back({44 + round.x * 21, 0, 19 + round.z * (8.5F - 3 * (1 - std::abs(round.x)))});
    }
    scene.mesh.Paint(chalk).At({0, level::kerb, 0}).Ribbon(circuit, 5);
    scene.mesh.Paint(Lerp(tile, sand, 0.35F)).At({0, level::path, 0}).Ribbon(circuit, 4.5F);
    // Every other piece of the ring gets a dash, 24 in all.
    for (std::size_t i = 0; i + 1 < circuit.size(); i += 2)
        scene.mesh.Paint(chalk).At({0, level::rim, 0}).Ribbon({circuit[i], circuit[i + 1]}, 0.14F);
    for (const Spot& car : plan::cars)
        props::Paving(scene, {.centre = car.position, .size = {2.6F, 3.6F}}, concrete, chalk);
}

/// A grid of flagstones in two tones.
void Flagstones(Scenery& scene, const plan::Place& place, Colour light, Colour dark, float side) {
    scene.mesh.Paint(kerb).At(place.centre.WithY(level::rim)).Tile(place.size + Vector2{0.7F, 0.7F});
    // Only whole slabs are laid, starting from the -x and -z edges. A width of 9 with a side of 2
    // gives 4 columns and leaves 1 of bare kerb at +x.
    const int columns = int(place.size.x / side);
    for (int index = 0; index < columns * int(place.size.y / side); ++index) {
        const int row = index / columns;
        const Vector2 cell{float(index % columns), float(row)};
        const Vector2 at = (cell + Vector2{0.5F, 0.5F}) * side - place.size / 2;
        scene.mesh.Paint(int(cell.x + cell.y) % 2 ? light : dark)
            .At(place.At(at.x, at.y).WithY(level::plaza))
            .Tile({side, side});
    }
}

void Plazas(Scenery& scene) {
    scene.At({}, [&] { Flagstones(scene, plan::clockSquare, paving, Lerp(paving, brick, 0.22F), 2); });
    scene.At({}, [&] { Flagstones(scene, plan::hallOfFame, cream, Lerp(cream, gold, 0.3F), 2); });
    scene.At({}, [&] {
        Flagstones(scene, plan::stage, Lerp(paving, blossom, 0.15F), Lerp(paving, blossom, 0.4F), 3);
    });
    scene.At({}, [&] { Flagstones(scene, plan::skatePark, concrete, concrete.Shaded(0.95F), 4); });
    scene.At({}, [&] { props::Paving(scene, plan::tower, paving, kerb); });
    scene.At({}, [&] { props::Paving(scene, plan::grotto, Lerp(rock, teal, 0.2F), pine); });
    scene.At({}, [&] {
        props::Paving(scene, {.centre = arenaGate.position, .size = {9, 9}, .round = true}, sand, kerb);
    });
}

void WelcomePoint(Scenery& scene) {
    MeshBuilder& mesh = scene.mesh;
    // No centre is given, as the caller's spot already lies at the start.
    props::Paving(scene, {.size = plan::welcome.size, .round = true}, cream, kerb);
    mesh.Paint(gold).At({0, level::paint, 0}).Sector(3.9F, 4.15F, 0, 360);
    mesh.Around(8, [&](int index) {
        const float reach = index % 2 ? 1.3F : 2.1F;
        // Half way between two of the eight points, so neighbouring points of the star meet there.
        const Vector3 side = OnCircle(22.5F, 0.7F);
        mesh.Paint(gold)
            .Face({{}, {0, 0, reach}, side})
            .Paint(amber)
            .Face({{}, {-side.x, 0, side.z}, {0, 0, reach}});
    });
    scene.GroundSign("Welcome!", {{0, 0, 2.95F}}, 0.7F, slate);
}

void Hub(Scenery& scene) {
    MeshBuilder& mesh = scene.mesh;
    props::Paving(scene, plan::hub, cream, kerb);
    for (int sector = 0; sector < int(plan::subjects.size()); ++sector) {
        const plan::Subject& subject = plan::subjects[sector];
        const Colour colour = ProfileDataExtensions::GetColour(subject.faculty);
        const float heading = plan::SectorHeading(sector);
        mesh.Paint(Lerp(colour, chalk, sector % 2 ? 0.45F : 0.58F))
            .Sector(2.6F, 8.9F, heading - 14.4F, heading + 14.4F);
        mesh.Paint(colour).Sector(8.9F, 9.7F, heading - 14.4F, heading + 14.4F);
        std::string name = subject.name;
        // The break replaces the last space among the first eleven characters, so a name over 16
        // long needs one there. Political Philosophy, with its space at index 9, splits after the
        // first word.
        if (name.size() > 16) name[name.rfind(' ', 10)] = '\n';
        // Upright to a visitor who walks on to the ring from outside, as the camera looks then.
        scene.GroundSign(name, {OnCircle(heading, 7.1F), heading + 180}, 0.42F, ink, subject.icon);
    }
    mesh.Paint(slate).Disc(2.3F, 36);
    scene.GroundSign("Choose\nyour subject", {{}, 180}, 0.5F, chalk);
}

}  // namespace

Vector3 IslandPoint(float east, float north) {
    // Corners come in while the axes stay: (1, 1) gives 0.88 of half the size each way, (1, 0) the
    // full half.
    const float rounding = 1 - 0.12F * east * east * north * north;
    return plan::island.At(east * rounding * plan::island.size.x / 2,
                           north * rounding * plan::island.size.y / 2);
}

const Scenery& Terrain() {
    static const Scenery terrain = Scenery::Model([](Scenery& scene) {
        scene.castsShadows = false;
        Lawn(scene);
        Bedrock(scene);
        Shore(scene);
        FarHills(scene);
        Paths(scene);
        DrivingGreen(scene);
        Plazas(scene);
        scene.At(plan::start, WelcomePoint);
        scene.At({}, Hub);
    });
    return terrain;
}

}  // namespace qs
