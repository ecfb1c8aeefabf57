#pragma once

#include <memory>
#include <optional>

#include "engine/animation/AnimationClip.h"

namespace qs {

/// A test of one parameter. Parameters need no declaration, and start at 0, false or unset.
struct When {
    enum class Test { Equals, Differs, Above, Below, Triggered };

    static When True(std::string name) { return {std::move(name), Test::Differs, 0}; }
    static When False(std::string name) { return {std::move(name), Test::Equals, 0}; }
    static When Equals(std::string name, int value) { return {std::move(name), Test::Equals, float(value)}; }
    static When Differs(std::string name, int value) {
        return {std::move(name), Test::Differs, float(value)};
    }
    static When Above(std::string name, float value) { return {std::move(name), Test::Above, value}; }
    static When Below(std::string name, float value) { return {std::move(name), Test::Below, value}; }

    /// A trigger stays set until a transition uses it up.
    static When Trigger(std::string name) { return {std::move(name), Test::Triggered, 0}; }

    std::string parameter;
    Test test;
    float value;
};

struct TransitionTiming {
    float fade = 0.15F;  ///< Seconds.

    /// The normalized time that the state must have reached. With no conditions it is 1 unless given.
    std::optional<float> exitTime;
};

/// The states of an Animator and the ways between them. Build one once, and share it.
///
/// Calls add to the layer that was begun last; layer 0 needs no beginning. A layer starts in its first state,
/// and a state must exist before a transition names it.
class AnimatorController {
public:
    struct BlendPoint {
        float at;
        AnimationClip clip;
    };

    /// A layer lies over those before it wherever its clips have tracks. A mask limits it to the named
    /// objects and all below them.
    AnimatorController& Layer(float weight = 1, std::vector<std::string> mask = {});

    /// Without a clip it moves nothing, and lasts a second.
    AnimatorController& State(std::string name, AnimationClip clip = AnimationClip::Once(1));

    /// Mixes the two clips on either side of the parameter's value, in step. List them in rising order.
    AnimatorController& Blend(std::string name, const std::string& parameter, std::vector<BlendPoint> points);

    /// Taken when all its conditions hold; of several, the first that was added.
    AnimatorController& Transition(std::string_view from, std::string_view to,
                                   const std::vector<When>& conditions = {}, TransitionTiming timing = {});

    /// Tried before a state's own transitions. Only a trigger restarts the state that is already playing.
    AnimatorController& FromAny(std::string_view to, const std::vector<When>& conditions,
                                TransitionTiming timing = {});

private:
    friend class Animator;

    /// One thing that tracks move.
    struct Channel {
        AnimationClip::Kind kind;
        std::string name;

        bool operator==(const Channel&) const = default;
    };

    struct Motion {
        float at;
        AnimationClip clip;
        std::vector<std::size_t> channels;  ///< For each track.
    };

    struct Condition {
        std::size_t parameter;
        When::Test test;
        float value;
    };

    struct Way {
        std::size_t to;
        std::vector<Condition> conditions;
        TransitionTiming timing;
        bool hasTrigger = false;
    };

    struct StateData {
        std::string name;
        std::vector<Motion> motions;
        std::size_t blendParameter = 0;
        std::vector<Way> ways;
    };

    struct LayerData {
        float weight = 1;
        std::vector<std::string> mask;
        std::vector<StateData> states;
        std::vector<Way> fromAny;

        std::size_t IndexOf(std::string_view state) const;
    };

    Motion MakeMotion(float at, AnimationClip clip);
    Way MakeWay(std::string_view to, const std::vector<When>& conditions, TransitionTiming timing);

    std::vector<LayerData> layers_{1};
    std::vector<Channel> channels_;
    std::vector<std::string> parameters_;
};

using AnimatorControllerPtr = std::shared_ptr<const AnimatorController>;

}  // namespace qs
