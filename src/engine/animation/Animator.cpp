/*
 * Runs the animators of a peer: each frame the system drops the destroyed ones and updates those
 * that are active. An update first lets every layer take at most one transition and advances its
 * states, then clears the used triggers, poses the objects and finally raises the cues that were
 * passed. A layer's playing list is the state that these steps share: its last entry is the
 * current state, and earlier ones are fading out beneath it. Parameters are kept by index, in the
 * order of the controller's own list.
 */
#include "engine/animation/Animator.h"

#include "engine/core/Time.h"
#include "engine/render/Renderer.h"

namespace qs {

class AnimatorSystem : public System {
public:
    void Add(Animator& animator) { animators_.emplace_back(animator); }

private:
    void Animate() override {
        // A Ref to a destroyed animator reads as null. Disabled animators stay listed and are only
        // skipped below, which is how they pause.
        std::erase_if(animators_, [](const Animator* animator) { return !animator; });

        // By index, because a cue may bring new animators.
        for (std::size_t i = 0; i < animators_.size(); ++i) {
            // Copied out of the list before the update, because an animator added by a cue can
            // move the list's storage.
            Animator* animator = animators_[i];
            if (animator && animator->IsActiveAndEnabled()) animator->Update(scratch_);
        }
    }

    std::vector<Ref<Animator>> animators_;
    Animator::Scratch scratch_;
};

Animator::Animator(AnimatorControllerPtr controller) : controller_(std::move(controller)) {
    if (!controller_) throw std::logic_error("an animator needs a controller");
    parameters_.resize(controller_->parameters_.size());
    targets_.resize(controller_->channels_.size());
    for (const auto& layer : controller_->layers_) {
        // Each layer starts playing state 0, and later lookups index the states without a check,
        // so an empty layer must be refused here.
        if (layer.states.empty()) throw std::logic_error("an animation layer has no state");
        layers_.push_back({layer.weight});
    }
}

void Animator::OnEnable() {
    // The flag stays set when the animator is disabled, so enabling it again does not list it
    // twice and make it run at double speed.
    if (!std::exchange(listed_, true)) Service<AnimatorSystem>().Add(*this);
}

void Animator::OnDisable() {
    // If the object is still active, only the component was switched off, and the states are kept
    // for when it resumes. Otherwise each layer returns to its first state, while the parameters
    // keep their values.
    if (object().IsActiveInHierarchy()) return;
    for (Layer& layer : layers_) layer.playing = {Playing{}};
}

void Animator::SetFloat(std::string_view name, float value) {
    // NaN would make nearly every comparison in a transition false, and would spoil blend shares,
    // so it is stored as 0, as is infinity.
    if (!std::isfinite(value)) value = 0;
    const auto& names = controller_->parameters_;
    if (const auto found = std::ranges::find(names, name); found != names.end()) {
        parameters_[found - names.begin()] = value;
    } else {
        // A name that the controller does not use is still remembered, so GetFloat gives back what
        // was set.
        otherParameters_[std::string(name)] = value;
    }
}

float Animator::GetFloat(std::string_view name) const {
    const auto& names = controller_->parameters_;
    if (const auto found = std::ranges::find(names, name); found != names.end())
        return parameters_[found - names.begin()];
    const auto other = otherParameters_.find(name);
    return other == otherParameters_.end() ? 0 : other->second;
}

// Clamped before the cast, because converting a float that does not fit an int is undefined. 3e9
// comes back as 2000000000, and 2.7 as 2.
int Animator::GetInteger(std::string_view name) const { return int(Clamp(GetFloat(name), -2e9F, 2e9F)); }

void Animator::SetLayerWeight(std::size_t layer, float weight) {
    if (layer < layers_.size()) layers_[layer].weight = Clamp01(weight);
}

void Animator::Play(std::string_view state, std::size_t layer, float normalizedTime) {
    const double time = std::isfinite(normalizedTime) ? normalizedTime : 0;
    // Replacing the whole list ends any fade at once. An unknown state throws before the list is
    // touched. A time of 2.25 starts a quarter of the way in, with two passes already counted.
    layers_.at(layer).playing = {{controller_->layers_.at(layer).IndexOf(state), time}};
}

const AnimatorController::StateData& Animator::CurrentState(std::size_t layer) const {
    return controller_->layers_.at(layer).states[layers_[layer].playing.back().state];
}

const std::string& Animator::StateName(std::size_t layer) const { return CurrentState(layer).name; }

float Animator::NormalizedTime(std::size_t layer) const {
    return float(layers_.at(layer).playing.back().time);
}

int Animator::ClipCount(std::size_t layer) const { return MixOf(CurrentState(layer)).share > 0 ? 2 : 1; }

Animator::Mix Animator::MixOf(const Controller::StateData& state) const {
    const auto& motions = state.motions;
    if (motions.size() == 1) return {&motions[0], &motions[0], 0};
    const float value = parameters_[state.blendParameter];
    // Finds the first point above the value. With points at 0, 2 and 6 and a value of 3, that is
    // 6, so the pair is 2 and 6 and the share is (3 - 2) / (6 - 2) = 0.25. Outside the range both
    // motions are the same one. The search relies on rising points.
    const auto next = std::ranges::upper_bound(motions, value, {}, &Controller::Motion::at);
    const auto& first = next == motions.begin() ? *next : *(next - 1);
    const auto& second = next == motions.end() ? first : *next;
    return {&first, &second, InverseLerp(first.at, second.at, value)};
}

void Animator::Update(Scratch& scratch) {
    // Triggers are used up only afterwards, so that one can start several layers.
    std::vector<std::size_t> usedTriggers;
    std::vector<const std::string*> passedCues;
    for (std::size_t layer = 0; layer < layers_.size(); ++layer) {
        TakeTransition(layer, usedTriggers);
        // A negative speed holds the states still, so time never runs backwards.
        Advance(layer, std::max(Time::Delta() * speed, 0.0F), passedCues);
    }
    // Cleared before the cues are raised, so a trigger that a cue's handler sets lasts until the
    // next update.
    for (const std::size_t trigger : usedTriggers) parameters_[trigger] = 0;

    if (!std::exchange(foundTargets_, true)) FindTargets();
    if (alwaysPose || !figure_ || figure_->IsVisible()) {
        Evaluate(scratch);
        Apply(scratch.pose);
    }
    // Cues come last, when the shared scratch space is no longer in use and the layers are no
    // longer being walked. A handler may destroy this animator, so that is checked before each
    // one.
    for (const std::string* cue : passedCues) {
        if (!IsDestroyed()) cues_[*cue].Raise();
    }
}

bool Animator::IsOpen(const Controller::Way& way, const Playing& current) const {
    // Time counts whole passes, so a loop that has reached 3.2 satisfies an exit time of 1 at
    // once.
    if (way.timing.exitTime && current.time < *way.timing.exitTime) return false;
    return std::ranges::all_of(way.conditions, [&](const Controller::Condition& condition) {
        const float value = parameters_[condition.parameter];
        switch (condition.test) {
            case When::Test::Equals: return value == condition.value;
            case When::Test::Above: return value > condition.value;
            case When::Test::Below: return value < condition.value;
            // Serves both Differs and Triggered. A trigger's condition value is 0, so it holds
            // while the trigger is set.
            default: return value != condition.value;
        }
    });
}

void Animator::TakeTransition(std::size_t layer, std::vector<std::size_t>& usedTriggers) {
    auto& playing = layers_[layer].playing;
    const auto take = [&](const Controller::Way& way) {
        for (const auto& condition : way.conditions) {
            if (condition.test == When::Test::Triggered) usedTriggers.push_back(condition.parameter);
        }
        constexpr std::size_t mostFades = 4;
        // A fifth state pushes out the oldest, which keeps the list short when transitions come
        // faster than their fades end.
        if (playing.size() == mostFades) playing.erase(playing.begin());
        playing.push_back({.state = way.to, .weight = 0, .fade = way.timing.fade});
    };
    for (const Controller::Way& way : controller_->layers_[layer].fromAny) {
        // Without this test, a bool that stays true would restart its target state in every
        // update.
        if ((way.hasTrigger || way.to != playing.back().state) && IsOpen(way, playing.back()))
            return take(way);
    }
    for (const Controller::Way& way : CurrentState(layer).ways) {
        if (IsOpen(way, playing.back())) return take(way);
    }
}

void Animator::Advance(std::size_t layer, float delta, std::vector<const std::string*>& passedCues) {
    auto& playing = layers_[layer].playing;
    for (Playing& play : playing) {
        // Both clips of a blend share one normalized time, and a pass lasts their mixed length.
        // Clips of 1 and 0.6 seconds at a share of 0.5 take 0.8 seconds, so a delta of 0.02
        // advances the time by 0.025.
        const auto [first, second, share] = MixOf(controller_->layers_[layer].states[play.state]);
        const double before = play.time;
        play.time += delta / std::max(Lerp(first->clip.seconds, second->clip.seconds, share), 0.001F);
        play.weight = play.fade > 0 ? std::min(play.weight + delta / play.fade, 1.0F) : 1;
        // States that are fading out raise no cues, nor does a layer of weight 0, though their
        // time still moves on.
        if (&play != &playing.back() || layers_[layer].weight == 0) continue;

        // Only the clip with the larger share gives cues, so a step that both clips mark is not
        // heard twice.
        const AnimationClip& clip = (share < 0.5F ? first : second)->clip;
        for (const auto& cue : clip.cues) {
            // Just short of the end, so that it is raised before a transition at exit time 1 leaves.
            const double time = std::min(double(cue.time), 1 - 1e-6);
            // For a loop, this is the cue's next occurrence at or after the old time. A cue at
            // 0.25 with an old time of 2.9 is due at 0.25 + ceil(2.65) = 3.25. In a clip that does
            // not loop it is due in the first pass only.
            const double due = clip.loops ? time + std::ceil(before - time) : time;
            // The start is included and the end is not, so a cue that falls exactly between two
            // frames is raised once, by the later one.
            if (before <= due && due < play.time) passedCues.push_back(&cue.name);
        }
    }
    while (playing.size() > 1 && playing[1].weight == 1) playing.erase(playing.begin());
}

}  // namespace qs
