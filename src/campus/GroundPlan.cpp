#include "campus/GroundPlan.h"

#include "engine/render/MeshBuilder.h"

namespace qs::plan {

std::vector<Vector3> Path::Line() const {
    const int steps = 1 + int(Distance(points[0], points[1]) / 1.5F);
    if (points.size() > 2) return MeshBuilder::Curve(points, steps);
    std::vector<Vector3> line;
    for (int step = 0; step <= steps; ++step)
        line.push_back(Lerp(points[0], points[1], float(step) / float(steps)));
    return line;
}

const std::vector<Path>& Paths() {
    static const std::vector<Path> paths{
        {5, {{0, 0, 70}, {0, 0, 9}}},               // The avenue.
        {5, {{0, 0, -9}, {0, 0, -36}}},             // To the clock.
        {3.5F, {{-44, 0, -19}, {47, 0, -19}}},      // Before the buildings.
        {3.5F, {{-17, 0, -19}, {-17, 0, -24.2F}}},  // Their doors.
        {3.5F, {{17, 0, -19}, {17, 0, -24.2F}}},
        {3, {{-42, 0, -19}, {-50, 0, -20.5F}, {-56, 0, -25}, {-58.5F, 0, -32}}},         // To the grotto.
        {3, {{-9, 0, -2}, {-22, 0, -5}, {-36, 0, -3}, {-49.6F, 0, 3.4F}}},               // To the pond.
        {3, {{9, 0, -2}, {22, 0, -5}, {36, 0, -6}, {47, 0, -11}}},                       // To the skate park.
        {3, {{-51.5F, 0, 11}, {-51, 0, 22}, {-56, 0, 32}, {-60, 0, 42}, {-60, 0, 48}}},  // To the grove.
        {3, {{-60, 0, 46}, {-50, 0, 46}, {-44, 0, 44}, {-37, 0, 44}}},
        {3.5F, {{-15, 0, 40}, {15, 0, 40}}},              // Stage and hall.
        {3, {{37, 0, 44}, {46, 0, 44}, {53, 0, 47}}},     // To the arena's gate.
        {3, {{56, 0, -31}, {56, 0, -36}, {58, 0, -40}}},  // To the tower.
        {3, {{-37, 0, -64}, {37, 0, -64}}},               // The village's lane.
        {3, {{6.5F, 0, -57}, {6.5F, 0, -64}}},
        {3, {{-6.5F, 0, -57}, {-6.5F, 0, -64}}},
    };
    return paths;
}

}  // namespace qs::plan
