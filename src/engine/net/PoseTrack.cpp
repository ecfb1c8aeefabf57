#include "engine/net/PoseTrack.h"

namespace qs {
namespace {

constexpr double jitterMargin = 0.06;
constexpr std::size_t mostSamples = 32;

/// Farther than anything travels in that time: a teleport, which must not be shown as a flight.
bool IsJump(Vector3 from, Vector3 to, double seconds) { return Distance(from, to) > 3 + 25 * seconds; }

}  // namespace

void PoseTrack::Add(double serverTime, Pose pose, bool resting, Pose shown) {
    constexpr double sameMoment = 0.005;  // A pose that is sent again differs in time only by rounding.
    if (serverTime < newest_ + sameMoment) return;
    if (samples_.empty()) {
        samples_.push_back({serverTime - interval_, shown});
        playhead_ = serverTime - interval_ - jitterMargin;
    } else if (!resting_ && !resting) {
        // Quick to grow and slow to shrink: running dry shows more than lagging does.
        const double gap = std::min(serverTime - newest_, 1.0);
        interval_ = Lerp(interval_, gap, gap > interval_ ? 0.5F : 0.1F);
    }
    if (samples_.size() == mostSamples) samples_.pop_front();
    samples_.push_back({serverTime, pose});
    newest_ = serverTime;
    sinceNewest_ = 0;
    resting_ = resting;
}

std::optional<Pose> PoseTrack::Advance(float delta) {
    velocity_ = {};
    if (samples_.empty()) return {};
    sinceNewest_ += delta;

    // The playhead runs a little fast or slow to hold its distance, rather than skipping.
    const double lag = newest_ + sinceNewest_ - interval_ - jitterMargin - (playhead_ + delta);
    playhead_ += lag > 1 ? lag : delta * (1 + std::clamp(lag * 2, -0.5, 0.5));
    playhead_ = std::min(playhead_, newest_);
    while (samples_.size() > 1 && samples_[1].time <= playhead_) samples_.pop_front();

    const Sample from = samples_.front();
    if (samples_.size() == 1) {
        if (resting_) samples_.clear();
        return from.pose;
    }
    const Sample& to = samples_[1];
    const double span = to.time - from.time;
    if (playhead_ < from.time) return from.pose;
    if (IsJump(from.pose.position, to.pose.position, span)) return to.pose;

    const auto t = float((playhead_ - from.time) / span);
    velocity_ = (to.pose.position - from.pose.position) / float(span);
    return Pose{Lerp(from.pose.position, to.pose.position, t),
                Slerp(from.pose.rotation, to.pose.rotation, t)};
}

}  // namespace qs
