/*
 * Gives a balloon a drifting wind, its rope a moving end point and an object a blended rotation,
 * each in its own component. The wind looks up noise at the object's position plus the time, so it
 * changes as the clock runs and as the balloon moves.
 */
#include "world/balloons/BalloonMotion.h"

#include "engine/core/Time.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"

namespace qs {
namespace {

/// How far (x, y) lies along the gradient of one corner of the lattice, measured from that corner.
float Gradient(float cornerX, float cornerY, float x, float y) {
    // The step through a signed 64-bit integer matters for corners below zero, since converting a
    // negative float straight to unsigned is undefined.
    auto hash = std::uint32_t(std::int64_t(cornerX)) * 0x9E3779B1U ^
                std::uint32_t(std::int64_t(cornerY)) * 0x85EBCA6BU;
    hash = (hash ^ hash >> 15) * 0xC2B2AE35U;
    const float angle = float(hash >> 24) / 256 * 2 * pi;
    return std::cos(angle) * (x - cornerX) + std::sin(angle) * (y - cornerY);
}

float Smoother(float t) { return t * t * t * (t * (t * 6 - 15) + 10); }

/// Perlin noise from 0 to 1.
float Perlin(float x, float y) {
    const float left = std::floor(x);
    const float bottom = std::floor(y);
    const auto alongRow = [&](float row) {
        return Lerp(Gradient(left, row, x, y), Gradient(left + 1, row, x, y), Smoother(x - left));
    };
    // With gradients of length one the blend stays within about 0.707 of zero; divided by the root
    // of 2 that is 0.5, so the sum runs from 0 to 1.
    return Clamp01(0.5F +
                   Lerp(alongRow(bottom), alongRow(bottom + 1), Smoother(y - bottom)) / std::sqrt(2.0F));
}

}  // namespace

void BalloonWind::OnPhysicsStep() {
    if (currentSkip > 0) {
        --currentSkip;
        return;
    }
    currentSkip = frameskip;
    const Vector3 at = object().Position() + Vector3::one * float(Time::Now());
    // Starts from originalForce each time, so gusts do not add up.
    constantForce->force = originalForce + Vector3{Perlin(at.x, at.z), 0, Perlin(at.x, at.y)} * multiplier;
}

void BalloonPosition::OnCreate() {
    // The position is written into the material every frame, so each rope needs an instance of its
    // own.
    ropeMaterial = ropeMaterial->Instance();
    object().Get<MeshRenderer>().materials = {ropeMaterial};
}

void BalloonPosition::OnLateFrame() {
    ropeMaterial->SetVector("_BalloonPosition", balloonPosition->Position());
}

void FloatBalloonUpwards::OnPhysicsStep() {
    if (from && to)
        object().SetRotation(Slerp(from->Rotation(), to->Rotation(), floatForce * Time::physicsStep));
}

}  // namespace qs
