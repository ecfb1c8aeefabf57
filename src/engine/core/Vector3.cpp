#include "engine/core/Vector3.h"

#include <fmt/core.h>

namespace qs {

std::string Vector3::ToText() const { return fmt::format("({:.1f}, {:.1f}, {:.1f})", x, y, z); }

float Angle(Vector3 a, Vector3 b) { return Degrees(std::atan2(Cross(a, b).Length(), Dot(a, b))); }

Vector3 SmoothDamp(Vector3 from, Vector3 to, Vector3& velocity, float smoothTime, float maxSpeed,
                   float delta) {
    smoothTime = std::max(smoothTime, 1e-4F);
    const float frequency = 2 / smoothTime;
    const float decay = std::exp(-frequency * delta);

    // Pulling only on a shortened offset is what limits the speed.
    const Vector3 offset = ClampLength(from - to, maxSpeed * smoothTime);
    const Vector3 drift = (velocity + offset * frequency) * delta;
    velocity = (velocity - drift * frequency) * decay;
    const Vector3 next = from - offset + (offset + drift) * decay;

    const bool overshot = Dot(to - from, next - to) > 0;
    if (!overshot) return next;
    velocity = {};
    return to;
}

}  // namespace qs
