#pragma once

#include <deque>
#include <optional>

#include "engine/core/Quaternion.h"

namespace qs {

/// Plays back the poses received for one object, far enough behind the newest that there is always a next
/// one to move towards. That distance follows how often poses come, which is less often for a far object.
class PoseTrack {
public:
    /// `shown` is where the object is now, from which a movement starts. An overtaken pose is ignored.
    void Add(double serverTime, Pose pose, bool resting, Pose shown);

    /// The pose to show after `delta` seconds more; nothing while the object rests.
    std::optional<Pose> Advance(float delta);

    Vector3 Velocity() const { return velocity_; }

private:
    struct Sample {
        double time;
        Pose pose;
    };

    std::deque<Sample> samples_;
    double newest_ = -1;
    double playhead_ = 0;
    double sinceNewest_ = 0;
    double interval_ = 0.1;  ///< A running average of the time between poses.
    bool resting_ = true;
    Vector3 velocity_;
};

}  // namespace qs
