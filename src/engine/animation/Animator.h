#pragma once

#include <map>

#include "engine/animation/AnimatorController.h"
#include "engine/core/Component.h"

namespace qs {

class Renderer;

/// Plays a controller on its object and those below it, between OnFrame and OnLateFrame. Disabling it pauses
/// it; deactivating its object also sends it back to its first states.
class Animator : public Component {
public:
    explicit Animator(AnimatorControllerPtr controller);

    float speed = 1;

    /// Else the bones of a skinned figure stand still while no camera sees it. States and events go on.
    bool alwaysPose = false;

    void SetFloat(std::string_view name, float value);
    void SetInteger(std::string_view name, int value) { SetFloat(name, float(value)); }
    void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1 : 0); }
    void SetTrigger(std::string_view name) { SetBool(name, true); }
    float GetFloat(std::string_view name) const;
    int GetInteger(std::string_view name) const;
    bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }

    /// A layer that the controller lacks is ignored.
    void SetLayerWeight(std::size_t layer, float weight);

    /// Jumps there without a fade. Throws when there is no such state.
    void Play(std::string_view state, std::size_t layer = 0, float normalizedTime = 0);

    /// During a cross-fade, these are of the state that is fading in.
    const std::string& StateName(std::size_t layer = 0) const;

    /// Its whole part counts the completed passes, even of a clip that does not loop.
    float NormalizedTime(std::size_t layer = 0) const;

    /// How many clips the state is mixing.
    int ClipCount(std::size_t layer = 0) const;

    /// Raised by the clips' cues of that name.
    Event<>& On(const std::string& cue) { return cues_[cue]; }

    /// Where a float or colour track of that name goes. `rest` holds while no playing clip has the track.
    void BindFloat(const std::string& name, Callback<float> setter, float rest = 0);
    void BindColour(const std::string& name, Callback<Colour> setter, Colour rest = Colour::white);

private:
    friend class AnimatorSystem;
    using Controller = AnimatorController;
    using Value = AnimationClip::Value;
    using Values = std::vector<Value>;

    struct Playing {
        std::size_t state = 0;
        double time = 0;  ///< Normalized. A double, because a day-long loop advances by very little.
        float weight = 1;
        float fade = 0;
    };

    struct Layer {
        float weight;
        std::vector<Playing> playing{1};  ///< The last is current, and fades in over the others.
        std::vector<bool> reaches;        ///< For each channel.
    };

    /// The two motions that a state mixes just now.
    struct Mix {
        const Controller::Motion* first;
        const Controller::Motion* second;
        float share;  ///< Of the second.
    };

    struct Target {
        Ref<SceneObject> object;
        Value rest{};
        std::function<void(const Value&)> setter;
        std::optional<Value> lastSet;
    };

    /// Working space, shared by all of a peer's animators.
    struct Scratch {
        Values pose;
        Values layer;
        Values state;
        Values second;
    };

    void OnEnable() override;
    void OnDisable() override;

    void Update(Scratch& scratch);
    void TakeTransition(std::size_t layer, std::vector<std::size_t>& usedTriggers);
    bool IsOpen(const Controller::Way& way, const Playing& current) const;
    void Advance(std::size_t layer, float delta, std::vector<const std::string*>& passedCues);
    const Controller::StateData& CurrentState(std::size_t layer) const;
    Mix MixOf(const Controller::StateData& state) const;

    void Bind(const std::string& name, Value rest, std::function<void(const Value&)> setter);
    void FindTargets();
    void Evaluate(Scratch& scratch) const;
    void BlendInto(Values& values, const Values& other, float share) const;
    void Apply(const Values& pose);

    AnimatorControllerPtr controller_;
    std::vector<float> parameters_;
    std::map<std::string, float, std::less<>> otherParameters_;  ///< Those that the controller never reads.
    std::map<std::string, Event<>> cues_;
    std::vector<Layer> layers_;
    std::vector<Target> targets_;  ///< For each channel.
    Ref<Renderer> figure_;
    bool foundTargets_ = false;
    bool listed_ = false;
};

}  // namespace qs
