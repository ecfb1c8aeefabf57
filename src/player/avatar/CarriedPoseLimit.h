#pragma once

#include "engine/net/NetworkTransform.h"

namespace qs {

/// On the server: a thing that a player carries stays in its carrier's hands, at its own size.
class CarriedPoseLimit : public PoseLimit {
public:
    /// Metres from the carrier's feet to the thing in its hand, held up or out.
    static constexpr float armsReach = 2;

    bool Allows(const Pose& from, const Pose& to, Vector3 scale, double seconds) override;

private:
    void OnCreate() override;

    Vector3 ownScale_;
    bool refusing_ = false;  ///< A run of refusals is logged once.
};

}  // namespace qs
