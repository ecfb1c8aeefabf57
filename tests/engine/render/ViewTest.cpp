#include <random>

#include "engine/render/View.h"

namespace qs {
namespace {

// Carrying the view along a line, it sees a box just where the stretch says, for boxes ahead, beside, behind
// and across the line, and for ways along, across and against the way it looks.
TEST(View, SeesABoxAlongALineJustWhereItsStretchSays) {
    std::mt19937 random(7);
    std::uniform_real_distribution<float> spread(-6, 6);
    const Matrix4 projection = Matrix4::Perspective(38, 0.56F, 0.1F, 2.9F);
    int seen = 0;
    int unseen = 0;
    for (int trial = 0; trial < 300; ++trial) {
        const Pose start{{spread(random), spread(random), spread(random)},
                         Quaternion::Euler({spread(random) * 10, spread(random) * 30, 0})};
        const Vector3 way = trial % 3 == 0
                                ? start.rotation * -Vector3::forward
                                : Vector3{spread(random), spread(random), spread(random)}.Normalized();
        const Vector3 size{std::abs(spread(random)), std::abs(spread(random)), std::abs(spread(random))};
        const Bounds box = Bounds::Around({spread(random), spread(random), spread(random)}, size / 4);
        const View view(start, projection);
        const View::Stretch stretch = view.SeenAlong(box, way);
        for (float t = -12; t <= 12; t += 0.05F) {
            if (std::abs(t - stretch.from) < 1e-3F || std::abs(t - stretch.to) < 1e-3F) continue;
            const bool sees = View({start.position + way * t, start.rotation}, projection).Sees(box);
            ASSERT_EQ(stretch.Holds(t), sees) << "trial " << trial << " at " << t;
            ++(sees ? seen : unseen);
        }
    }
    // Both answers came up often, so the comparison says something.
    EXPECT_GT(seen, 300);
    EXPECT_GT(unseen, 1000);
}

}  // namespace
}  // namespace qs
