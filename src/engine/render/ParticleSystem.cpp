/*
 * Emits, moves and draws short-lived particles as quads that face the viewer. Play and Burst only
 * roll the particles, in the object's own space. OnLateFrame emits what the rate asks for, then
 * lets Move place the new ones in the world and advance the rest, and Draw turns the result into
 * quads. The end is timed by clocks and not by counting particles, so onStopped is raised at the
 * same time on a peer without a Gpu, which holds none.
 */
#include "engine/render/ParticleSystem.h"

#include <random>

#include "engine/core/Time.h"
#include "engine/render/DrawQueue.h"
#include "engine/render/Gpu.h"

namespace qs {
namespace {

// Not the peer's dice: what the game rolls must not depend on whether anything is drawn.
PeerLocal<std::minstd_rand> dice;

float Roll(ParticleStyle::Range range) {
    return Lerp(range.low, range.high, std::uniform_real_distribution<float>()(dice.Get()));
}

// A direction at most `spread` degrees from up. An even roll of the height spreads directions
// evenly over the sphere's surface: 0 is straight up, 90 gives the upper half and 180 the whole
// sphere.
Vector3 RollDirection(float spread) {
    const float y = Roll({std::cos(Radians(spread)), 1});
    return Quaternion::Yaw(Roll({0, 360})) * Vector3{0, y, std::sqrt(std::max(0.0F, 1 - y * y))};
}

}  // namespace

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    if (playOnEnable) Play();
}

void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    // Disabling drops everything at once and does not raise onStopped.
    particles_.clear();
    untilGone_ = 0;
    emitting_ = running_ = false;
}

void ParticleSystem::Play() {
    emitting_ = running_ = true;
    played_ = 0;
    Burst(style.burst);
}

void ParticleSystem::Burst(int count) {
    if (count <= 0) return;
    running_ = true;
    // Set before the test for a Gpu, as the end must be timed without one too. The longest
    // possible lifetime outlasts whatever is rolled below.
    untilGone_ = style.lifetime.high;
    if (!Device<Gpu>()) return;

    // They are placed by the next Move, so that a system may be played first and put in its place afterwards.
    for (int i = 0; i < count; ++i) {
        const auto& colours = style.colours;
        const Colour colour = colours.empty() ? Colour::white : colours[dice.Get()() % colours.size()];
        // The cube root fills the ball evenly instead of crowding its middle: half the radius
        // holds an eighth of the volume, and a roll of 0.125 gives 0.5. The age of -1 marks a
        // particle that is not yet placed.
        particles_.push_back({.position = Scale(RollDirection(180) * std::cbrt(Roll({0, 1})), style.area / 2),
                              .velocity = RollDirection(style.spread) * Roll(style.speed),
                              .colour = colour * startColour,
                              .size = Roll(style.size),
                              .angle = Roll({0, 360}),
                              .spin = Roll({-style.spin, style.spin}),
                              .lifetime = Roll(style.lifetime),
                              .age = -1});
    }
}

void ParticleSystem::OnLateFrame() {
    if (!running_) return;
    const float delta = Time::Delta();
    untilGone_ -= delta;
    if (emitting_ && played_ < style.duration) {
        // The fraction is carried over, so low rates work at any frame rate: 1.5 owed per frame
        // emits 1, then 2.
        owed_ += style.rate * delta;
        const int count = int(owed_);
        owed_ -= float(count);
        Burst(count);
    }
    played_ += delta;
    Move(delta);

    if (untilGone_ > 0 || (emitting_ && played_ < style.duration)) return;
    // The state is reset before the event, so that a listener may call Play again without having
    // it undone.
    particles_.clear();
    emitting_ = running_ = false;
    onStopped.Raise();
}

void ParticleSystem::Move(float delta) {
    const Vector3 origin = object().Position();
    const Vector3 moved = origin - std::exchange(lastPosition_, origin);
    // Exponential decay makes the drag independent of the frame rate: two half steps keep as much
    // speed as one whole step.
    const float kept = std::exp(-style.drag * delta);
    bounds_ = {origin, origin};
    for (Particle& particle : particles_) {
        if (particle.age < 0) {
            // A new particle takes the object's present place, so it must not be shifted by
            // `moved` as well.
            particle.position = object().TransformPoint(particle.position);
            particle.velocity = object().Rotation() * particle.velocity;
            particle.age = 0;
        } else if (style.followsObject) {
            particle.position += moved;
        }
        particle.age += delta;
        particle.velocity = particle.velocity * kept + Vector3::down * (style.gravity * delta);
        particle.position += particle.velocity * delta;
        particle.angle += particle.spin * delta;
        bounds_.Include(particle.position);
    }
    // Removal follows ageing, so placed particles reach Draw with an age below their lifetime.
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    const float widest = style.size.high * std::max(style.growth, 1.0F);
    bounds_ = Bounds::Around(bounds_.Centre(), bounds_.Size() + Vector3::one * widest);
}

void ParticleSystem::Draw(DrawQueue& queue) {
    if (particles_.empty()) return;
    const auto strength = [](const Particle& particle) {
        // A Burst after this frame's Move leaves unplaced particles, whose positions are still
        // local. Zero strength hides them.
        return particle.age < 0 ? 0 : SmoothStep(1, 0.65F, particle.age / particle.lifetime);
    };

    if (trailMaterial) {
        constexpr float streakSeconds = 0.2F;
        queue.BeginQuads(*trailMaterial, bounds_.Centre());
        for (const Particle& particle : particles_) {
            const Vector3 head = particle.position;
            // A young particle has a shorter trail, which cannot reach back beyond its start: at
            // speed 10 and age 0.05 it is 0.5 long, not 2.
            const Vector3 tail = head - particle.velocity * std::min(particle.age, streakSeconds);
            // At right angles to both flight and line of sight, so the strip shows its full width
            // to the viewer.
            const Vector3 side = Cross(particle.velocity, head - queue.view.pose.position).Normalized() *
                                 (particle.size * 0.3F);
            const Colour colour = Colour::white.WithAlpha(strength(particle));
            const DrawQueue::Corner tip{tail, colour.WithAlpha(0)};
            // Using the tip twice narrows the quad to a point.
            queue.AddQuad({{{head - side, colour}, {head + side, colour}, tip, tip}});
        }
    }

    material_.shading = style.lit ? Shading::Lit : Shading::Unlit;
    material_.blend = style.blend;
    material_.texture = TextureOf(style.stamp);
    queue.BeginQuads(material_, bounds_.Centre());
    for (const Particle& particle : particles_) {
        const float left = strength(particle);
        const float grown = Lerp(1.0F, style.growth, particle.age / particle.lifetime);
        const float radius = particle.size / 2 * grown * Lerp(0.5F, 1.0F, left);
        // The spin is applied first, in the plane of the screen, and the view's rotation then
        // turns the quad to the viewer.
        const Quaternion facing =
            queue.view.pose.rotation * Quaternion::AngleAxis(particle.angle, Vector3::forward);
        queue.AddQuad(particle.position, facing * Vector3::right * radius, facing * Vector3::up * radius,
                      particle.colour.WithAlpha(particle.colour.a * left));
    }
}

}  // namespace qs
