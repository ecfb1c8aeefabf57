/*
 * Turns the curves of a clip into evenly spaced samples, so that playback needs no curve
 * functions. Each kind of track packs its value into the same four floats and passes through
 * Sample, which appends one track. Cues are stored beside the tracks and are not sampled.
 */
#include "engine/animation/AnimationClip.h"

#include <bit>

namespace qs {
namespace {

AnimationClip::Value ValueOf(Vector3 v) { return {v.x, v.y, v.z, 0}; }

}  // namespace

AnimationClip& AnimationClip::Sample(Kind kind, std::string name, const std::function<Value(float)>& value) {
    // Sixty steps a second, within limits: half a second gives 30, raised to 40; two seconds give
    // 120; anything from 24 seconds up gets 1440.
    const int steps = std::clamp(int(seconds * 60), 40, 1440);
    Track& track = tracks.emplace_back(kind, std::move(name));
    // The loop includes both ends, so there is one more sample than steps, and the curve is read
    // at exactly 0 and 1.
    for (int i = 0; i <= steps; ++i) track.samples.push_back(value(float(i) / float(steps)));
    return *this;
}

AnimationClip& AnimationClip::Move(std::string object, const Curve<Vector3>& offset) {
    return Sample(Kind::Position, std::move(object), [&](float time) { return ValueOf(offset(time)); });
}

AnimationClip& AnimationClip::Turn(std::string object, const Curve<Vector3>& degrees) {
    // Degrees become a quaternion at every sample, which is what keeps whole turns. An even turn
    // of 360 degrees in one second is stored as 60 steps of 6 degrees, while its two ends alone
    // would be the same rotation.
    return Sample(Kind::Rotation, std::move(object),
                  [&](float time) { return std::bit_cast<Value>(Quaternion::Euler(degrees(time))); });
}

AnimationClip& AnimationClip::Scale(std::string object, const Curve<Vector3>& factor) {
    return Sample(Kind::Scale, std::move(object), [&](float time) { return ValueOf(factor(time)); });
}

AnimationClip& AnimationClip::Float(std::string name, const Curve<float>& value) {
    return Sample(Kind::Value, std::move(name), [&](float time) { return Value{value(time)}; });
}

AnimationClip& AnimationClip::Tint(std::string name, const Curve<Colour>& value) {
    return Sample(Kind::Value, std::move(name),
                  [&](float time) { return std::bit_cast<Value>(value(time)); });
}

AnimationClip& AnimationClip::Raise(float time, std::string name) {
    cues.push_back({time, std::move(name)});
    return *this;
}

}  // namespace qs
