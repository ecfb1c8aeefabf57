#pragma once

#include "engine/net/NetworkComponent.h"

namespace qs {

class Animator;

/// The time of day, as the place of an animator's first layer in its looping state. Each peer runs its own.
/// Its object needs a NetworkIdentity, on the server too.
class DayNightCycle : public NetworkComponent {
public:
    static inline PeerLocal<Ref<DayNightCycle>> instance;

    Ref<Animator> daynightAnimator;

    /// The whole part counts the days.
    float GetDayNightNormalizedTime() const;
    void SetDayNightNormalizedTime(float normTime);

private:
    void OnCreate() override { instance = this; }
};

/// Sends "OnTransported", with the destination, to the sky's Graph on its own object.
class SkyManagerHelper : public Component {
private:
    void OnEnable() override;
};

}  // namespace qs
