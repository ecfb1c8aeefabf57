#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Colour.h"
#include "engine/core/Tween.h"

namespace qs {

/// A value over a clip, whose time runs from 0 to 1 however long it lasts. It is a constant, a function of
/// that time, or keys of time and value, eased from each to the next.
template <class T>
class Curve {
public:
    struct Key {
        float time;
        T value;
    };

    Curve(T constant) : sample_([constant](float) { return constant; }) {}

    template <std::invocable<float> Function>
    Curve(Function function) : sample_(std::move(function)) {}

    Curve(std::initializer_list<Key> keys) : Curve(keys, Ease::InOutSine) {}
    Curve(std::vector<Key> keys, Ease ease)
        : sample_([keys = std::move(keys), ease](float time) {
              const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
              if (next == keys.begin()) return keys.at(0).value;
              const Key& last = *(next - 1);
              if (next == keys.end()) return last.value;
              return LerpUnclamped(last.value, next->value,
                                   Eased(ease, InverseLerp(last.time, next->time, time)));
          }) {}

    T operator()(float time) const { return sample_(time); }

private:
    std::function<T(float)> sample_;
};

/// A sine for looping curves: `cycles` whole waves over the clip, begun `phase` of a wave late.
inline float Wave(float time, float cycles = 1, float phase = 0) {
    return std::sin((time * cycles - phase) * 2 * pi);
}

/// Movement of named objects under an Animator, relative to how they stood when it started. An empty name
/// means the animator's own object.
class AnimationClip {
public:
    enum class Kind { Position, Rotation, Scale, Value };
    using Value = std::array<float, 4>;

    struct Track {
        Kind kind;
        std::string name;
        std::vector<Value> samples;  ///< Evenly spread, from the start to the end.
    };

    struct Cue {
        float time;
        std::string name;
    };

    static AnimationClip Once(float seconds) { return {seconds, false}; }
    static AnimationClip Loop(float seconds) { return {seconds, true}; }

    /// Adds to the resting local position.
    AnimationClip& Move(std::string object, const Curve<Vector3>& offset);

    /// Euler degrees about the object's resting axes; they may run through whole turns.
    AnimationClip& Turn(std::string object, const Curve<Vector3>& degrees);

    /// Multiplies the resting local scale.
    AnimationClip& Scale(std::string object, const Curve<Vector3>& factor);

    // These two reach what Animator::BindFloat and BindColour were given under that name.
    AnimationClip& Float(std::string name, const Curve<float>& value);
    AnimationClip& Tint(std::string name, const Curve<Colour>& value);

    /// Raises Animator::On(name) whenever the clip passes that time, from 0 to 1.
    AnimationClip& Raise(float time, std::string name);

    float seconds;
    bool loops;
    std::vector<Track> tracks;
    std::vector<Cue> cues;

private:
    AnimationClip(float seconds, bool loops) : seconds(seconds), loops(loops) {}
    AnimationClip& Sample(Kind kind, std::string name, const std::function<Value(float)>& value);
};

}  // namespace qs
