/*
 * Turns the states an Animator is playing into one value per controller channel, then hands those
 * values to scene objects and bound setters. Index i means the same channel in targets_, in a pose
 * and in a layer's reaches. Evaluate is const and works in the caller's Scratch, laying each layer
 * over the ones below, while Apply does the writing. Clip values for objects are offsets from the
 * rest that FindTargets records, so that must run before Apply moves anything.
 */
#include <bit>

#include "engine/animation/Animator.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace qs {
namespace {

using Kind = AnimationClip::Kind;
using Value = AnimationClip::Value;

Vector3 VectorOf(const Value& value) { return {value[0], value[1], value[2]}; }

/// Rotations take the short way round, and are normalised only when they are applied.
Value Mixed(Kind kind, const Value& from, const Value& to, float share) {
    float agreement = 0;
    for (int i = 0; i < 4; ++i) agreement += from[i] * to[i];
    // A quaternion and its negative are the same turn, so a negative dot product means that the
    // other sign of `to` is nearer.
    const float sign = kind == Kind::Rotation && agreement < 0 ? -1 : 1;
    Value mixed;
    for (int i = 0; i < 4; ++i) mixed[i] = from[i] + (to[i] * sign - from[i]) * share;
    return mixed;
}

// Track i of the clip writes values[channels[i]]; other channels keep what the caller put there.
// Time counts clip lengths: 2.25 is a quarter of the way through a looping clip, but the end of
// one that does not loop.
void Sample(const AnimationClip& clip, const std::vector<std::size_t>& channels, double time,
            std::vector<Value>& values) {
    const float share = Clamp01(float(clip.loops ? time - std::floor(time) : time));
    for (std::size_t i = 0; i < channels.size(); ++i) {
        const auto& [kind, name, samples] = clip.tracks[i];
        const float place = share * float(samples.size() - 1);
        // Each track needs at least two samples. With five, share 1 gives place 4; the cap makes
        // that sample 3 plus one whole step, so before + 1 stays in range.
        const std::size_t before = std::min(std::size_t(place), samples.size() - 2);
        values[channels[i]] = Mixed(kind, samples[before], samples[before + 1], place - float(before));
    }
}

}  // namespace

void Animator::BindFloat(const std::string& name, Callback<float> setter, float rest) {
    Bind(name, {rest}, [setter](const Value& value) { setter(value[0]); });
}

void Animator::BindColour(const std::string& name, Callback<Colour> setter, Colour rest) {
    Bind(name, std::bit_cast<Value>(rest),
         [setter](const Value& value) { setter(std::bit_cast<Colour>(value)); });
}

// A name that is no value channel of the controller is ignored without a log. targets_ must
// already have an entry per channel, and a later binding of the same name replaces the earlier
// one.
void Animator::Bind(const std::string& name, Value rest, std::function<void(const Value&)> setter) {
    const auto& channels = controller_->channels_;
    const auto found = std::ranges::find(channels, Controller::Channel{Kind::Value, name});
    if (found != channels.end())
        targets_[found - channels.begin()] = {.rest = rest, .setter = std::move(setter)};
}

void Animator::FindTargets() {
    const auto named = [&](const std::string& name) {
        return name.empty() ? &object() : object().FindChild(name);
    };
    for (std::size_t i = 0; i < targets_.size(); ++i) {
        const auto& [kind, name] = controller_->channels_[i];
        SceneObject* target = kind == Kind::Value ? nullptr : named(name);
        if (target) {
            const Vector3 rest = kind == Kind::Position ? target->LocalPosition() : target->LocalScale();
            targets_[i].object = target;
            targets_[i].rest = kind == Kind::Rotation ? std::bit_cast<Value>(target->LocalRotation())
                                                      : Value{rest.x, rest.y, rest.z};
        }
        // Dereferences target, so the check for a null one has to come before it in the condition
        // below.
        const auto holdsTarget = [&](const std::string& root) {
            return named(root) && target->IsInside(*named(root));
        };
        for (std::size_t layer = 0; layer < layers_.size(); ++layer) {
            const auto& mask = controller_->layers_[layer].mask;
            // A channel without an object is reached whatever the mask, so masks do not hold back
            // bound values. Entries are appended in channel order, which needs the list to be
            // empty at the start.
            layers_[layer].reaches.push_back(mask.empty() || !target ||
                                             std::ranges::any_of(mask, holdsTarget));
        }
    }
    figure_ = object().FindInChildren<SkinnedMeshRenderer>();
}

void Animator::BlendInto(Values& values, const Values& other, float share) const {
    for (std::size_t i = 0; i < values.size(); ++i)
        values[i] = Mixed(controller_->channels_[i].kind, values[i], other[i], share);
}

void Animator::Evaluate(Scratch& scratch) const {
    const auto& channels = controller_->channels_;
    Values& pose = scratch.pose;
    pose.resize(channels.size());
    for (std::size_t i = 0; i < pose.size(); ++i) {
        switch (channels[i].kind) {
            case Kind::Position: pose[i] = {}; break;
            case Kind::Rotation: pose[i] = {0, 0, 0, 1}; break;
            case Kind::Scale: pose[i] = {1, 1, 1, 0}; break;
            case Kind::Value: pose[i] = targets_[i].rest; break;
        }
    }

    for (std::size_t index = 0; index < layers_.size(); ++index) {
        const Layer& layer = layers_[index];
        if (layer.weight == 0) continue;
        for (const Playing& play : layer.playing) {
            const auto [first, second, share] = MixOf(controller_->layers_[index].states[play.state]);
            // Channels that the clip has no track for keep the pose of the layers below.
            scratch.state = pose;
            Sample(first->clip, first->channels, play.time, scratch.state);
            if (share > 0) {
                scratch.second = pose;
                Sample(second->clip, second->channels, play.time, scratch.second);
                BlendInto(scratch.state, scratch.second, share);
            }
            // The first state fills scratch.layer whatever its weight, so a layer that counts
            // needs at least one state playing. Swapping saves a copy; what lands in scratch.state
            // is overwritten before it is read.
            if (&play == &layer.playing.front()) {
                scratch.layer.swap(scratch.state);
            } else {
                // Later states fade in over the earlier ones with an eased weight: 0.25 counts as
                // about 0.16.
                BlendInto(scratch.layer, scratch.state, SmoothStep(0, 1, play.weight));
            }
        }
        for (std::size_t i = 0; i < pose.size(); ++i) {
            if (!layer.reaches[i]) continue;
            pose[i] = layer.weight == 1 ? scratch.layer[i]
                                        : Mixed(channels[i].kind, pose[i], scratch.layer[i], layer.weight);
        }
    }
}

void Animator::Apply(const Values& pose) {
    for (std::size_t i = 0; i < pose.size(); ++i) {
        auto& [target, rest, setter, lastSet] = targets_[i];
        const Value& value = pose[i];
        // The exchange stores the new value and returns the old one, so a setter runs only on a
        // change.
        if (setter && std::exchange(lastSet, value) != value) setter(value);
        if (!target) continue;
        switch (controller_->channels_[i].kind) {
            case Kind::Position: target->SetLocalPosition(VectorOf(rest) + VectorOf(value)); break;
            case Kind::Scale: target->SetLocalScale(Scale(VectorOf(rest), VectorOf(value))); break;
            default:
                // Mixed leaves rotations short of unit length: half way from no turn to a quarter
                // turn has length 0.92. Value channels do not get here, as FindTargets gives them
                // no object.
                target->SetLocalRotation(std::bit_cast<Quaternion>(rest) *
                                         std::bit_cast<Quaternion>(value).Normalized());
        }
    }
}

}  // namespace qs
