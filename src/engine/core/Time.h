#pragma once

#include <cstdint>

namespace qs {

/// The current peer's clock, in seconds. Game time follows the scale; unscaled time does not.
namespace Time {

constexpr float physicsStep = 0.02F;

/// How long this frame lasts in game time; inside a physics step, the step.
float Delta();
float UnscaledDelta();

/// Since the peer started.
double Now();
double UnscaledNow();

std::int64_t FrameCount();

float Scale();
void SetScale(float scale);

/// How far this frame lies past the last physics step, from 0 to 1.
float PhysicsBlend();

}  // namespace Time

/// The state behind Time, advanced by the peer.
struct Clock {
    void BeginFrame(float seconds);

    /// True while this frame owes another physics step.
    bool BeginPhysicsStep();

    float scale = 1;
    float delta = 0;
    float unscaledDelta = 0;
    double now = 0;
    double unscaledNow = 0;
    double physicsDebt = 0;
    bool inPhysicsStep = false;
    std::int64_t frameCount = 0;
};

}  // namespace qs
