#include "engine/core/Time.h"

#include <algorithm>

#include "engine/core/Peer.h"

namespace qs {

void Clock::BeginFrame(float seconds) {
    // After a stall the game slows down rather than owing more physics steps than it can ever run.
    constexpr float longestFrame = 1.0F / 3;
    unscaledDelta = seconds;
    delta = std::min(seconds, longestFrame) * scale;
    unscaledNow += unscaledDelta;
    now += delta;
    physicsDebt += delta;
    ++frameCount;
}

bool Clock::BeginPhysicsStep() {
    constexpr double rounding = 1e-6;
    inPhysicsStep = physicsDebt + rounding >= Time::physicsStep;
    if (inPhysicsStep) physicsDebt -= Time::physicsStep;
    return inPhysicsStep;
}

namespace Time {

float Delta() {
    const Clock& clock = Service<Clock>();
    return clock.inPhysicsStep ? physicsStep : clock.delta;
}

float UnscaledDelta() { return Service<Clock>().unscaledDelta; }
double Now() { return Service<Clock>().now; }
double UnscaledNow() { return Service<Clock>().unscaledNow; }
std::int64_t FrameCount() { return Service<Clock>().frameCount; }
float Scale() { return Service<Clock>().scale; }
void SetScale(float scale) { Service<Clock>().scale = std::max(scale, 0.0F); }
float PhysicsBlend() { return std::clamp(float(Service<Clock>().physicsDebt) / physicsStep, 0.0F, 1.0F); }

}  // namespace Time
}  // namespace qs
