#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/Stamps.h"

namespace qs {

/// What a ParticleSystem emits. A particle fades and shrinks away at the end of its life.
struct ParticleStyle {
    /// Each particle draws its own value between the two.
    struct Range {
        float low;
        float high;
    };

    Stamp stamp = Stamp::Disc;
    Blend blend = Blend::Alpha;
    bool lit = false;             ///< Darkens at night: dust and leaves, but not sparks.
    std::vector<Colour> colours;  ///< Each particle takes one, times the system's start colour.

    int burst = 0;       ///< Particles at the moment it starts.
    float rate = 0;      ///< Particles a second while it emits.
    float duration = 0;  ///< Seconds of emitting; `infinity` until it is stopped.

    Range lifetime{0.6F, 1};
    Range size{0.1F, 0.2F};
    float growth = 1;  ///< Its size at the end, as a multiple.
    Range speed{1, 2};
    float spread = 180;  ///< Degrees from the object's up within which they leave.
    Vector3 area;        ///< The size of the ellipsoid in which they start.
    float gravity = 0;   ///< Metres a second squared, downwards.
    float drag = 0;      ///< The share of its speed that it loses in a second, roughly.
    float spin = 0;      ///< The most degrees a second, either way.
    bool followsObject = false;
};

/// Small camera-facing shapes. Without a GPU there are none, but it plays and stops at the same times.
class ParticleSystem : public Renderer {
public:
    explicit ParticleSystem(ParticleStyle style = {}) : style(std::move(style)) {}

    ParticleStyle style;
    Colour startColour = Colour::white;
    bool playOnEnable = false;
    MaterialPtr trailMaterial;  ///< When set, each particle draws a streak behind it.

    /// When it no longer emits and its last particle has gone.
    Event<> onStopped;

    /// Starts again from the burst; particles already out live on.
    void Play();

    /// Ends the emitting; particles already out live on.
    void Stop() { emitting_ = false; }

    /// From Play until Stop, or else until onStopped.
    bool IsPlaying() const { return emitting_; }
    void Burst(int count);

    Bounds WorldBounds() const override { return bounds_; }
    void Draw(DrawQueue& queue) override;

private:
    struct Particle {
        Vector3 position;
        Vector3 velocity;
        Colour colour;
        float size;
        float angle;
        float spin;
        float lifetime;
        float age = 0;
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;
    void Move(float delta);

    std::vector<Particle> particles_;
    Material material_;
    Bounds bounds_;
    Vector3 lastPosition_;
    float played_ = 0;
    float owed_ = 0;       ///< The fraction of a particle that the rate has not yet given.
    float untilGone_ = 0;  ///< Seconds until the last particle has certainly gone.
    bool emitting_ = false;
    bool running_ = false;
};

}  // namespace qs
