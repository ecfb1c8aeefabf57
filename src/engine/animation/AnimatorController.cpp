/*
 * Builds the tables that an Animator plays from, turning names into indices as each call arrives.
 * States, blends and transitions go into the last layer of the list, while channels and parameters
 * are shared by all layers. Clips pass through MakeMotion and transitions through MakeWay, which
 * resolve their names. The order of calls matters: a state must be there before a transition can
 * find its index.
 */
#include "engine/animation/AnimatorController.h"

#include "engine/core/Log.h"

namespace qs {
namespace {

// Entries are only ever appended, so an index that was handed out stays valid. A repeated item
// gets its first index back.
template <class T>
std::size_t FindOrAdd(std::vector<T>& list, const T& item) {
    const auto index = std::size_t(std::ranges::find(list, item) - list.begin());
    if (index == list.size()) list.push_back(item);
    return index;
}

}  // namespace

std::size_t AnimatorController::LayerData::IndexOf(std::string_view state) const {
    const auto found = std::ranges::find(states, state, &StateData::name);
    if (found == states.end()) throw std::logic_error(Format("there is no animation state '{}'", state));
    return std::size_t(found - states.begin());
}

AnimatorController& AnimatorController::Layer(float weight, std::vector<std::string> mask) {
    // From here on, back() is this new layer, and earlier layers can no longer be added to.
    layers_.push_back({weight, std::move(mask)});
    return *this;
}

AnimatorController::Motion AnimatorController::MakeMotion(float at, AnimationClip clip) {
    Motion motion{at, std::move(clip)};
    // Tracks of the same kind and name share one channel, even across clips and layers, which is
    // what lets their values be blended. The channel list runs parallel to the clip's tracks.
    for (const auto& track : motion.clip.tracks)
        motion.channels.push_back(FindOrAdd(channels_, {track.kind, track.name}));
    return motion;
}

AnimatorController& AnimatorController::State(std::string name, AnimationClip clip) {
    // A single motion never reads its position or a blend parameter, so the 0 here has no effect.
    layers_.back().states.push_back({std::move(name), {MakeMotion(0, std::move(clip))}});
    return *this;
}

AnimatorController& AnimatorController::Blend(std::string name, const std::string& parameter,
                                              std::vector<BlendPoint> points) {
    if (points.empty()) throw std::logic_error(Format("the blend '{}' has no clips", name));
    // The parameter is registered even if no transition tests it, because Animator sizes its array
    // from this list and reads the blend value from there.
    StateData state{.name = std::move(name), .blendParameter = FindOrAdd(parameters_, parameter)};
    for (BlendPoint& point : points) state.motions.push_back(MakeMotion(point.at, std::move(point.clip)));
    layers_.back().states.push_back(std::move(state));
    return *this;
}

AnimatorController::Way AnimatorController::MakeWay(std::string_view to, const std::vector<When>& conditions,
                                                    TransitionTiming timing) {
    // With neither a condition nor an exit time, the way would be open from the first update, and
    // the state would be left at once. An exit time of 1 lets one whole pass finish.
    if (conditions.empty() && !timing.exitTime) timing.exitTime = 1;
    // The target is looked up in the last layer only, so a transition cannot lead into another
    // layer.
    Way way{.to = layers_.back().IndexOf(to), .timing = timing};
    for (const When& when : conditions) {
        way.conditions.push_back({FindOrAdd(parameters_, when.parameter), when.test, when.value});
        // One trigger among the conditions is enough to let a way from any state restart the
        // current one.
        way.hasTrigger |= when.test == When::Test::Triggered;
    }
    return way;
}

AnimatorController& AnimatorController::Transition(std::string_view from, std::string_view to,
                                                   const std::vector<When>& conditions,
                                                   TransitionTiming timing) {
    LayerData& layer = layers_.back();
    // Ways are appended and later tried in that order, so the more specific ones must be added
    // first.
    layer.states[layer.IndexOf(from)].ways.push_back(MakeWay(to, conditions, timing));
    return *this;
}

AnimatorController& AnimatorController::FromAny(std::string_view to, const std::vector<When>& conditions,
                                                TransitionTiming timing) {
    layers_.back().fromAny.push_back(MakeWay(to, conditions, timing));
    return *this;
}

}  // namespace qs
