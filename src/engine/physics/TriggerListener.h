#pragma once

namespace qs {

class Collider;

/// Inherited beside Component by whatever wants to hear of overlaps in which at least one collider is a
/// trigger. Enabled listeners on a collider's object and on its body's object hear, on both sides.
///
/// Two colliders that have no body and have never moved do not notice each other, so a trigger is not set
/// off by the floor it stands on.
class TriggerListener {
public:
    virtual ~TriggerListener() = default;

    virtual void OnTriggerEnter(Collider& /*other*/) {}
    /// Also when the other collider is disabled, scaled to zero or about to be destroyed.
    virtual void OnTriggerExit(Collider& /*other*/) {}

private:
    friend class Triggers;

    /// Once per physics step while the overlap lasts. Costs nothing unless overridden.
    virtual void OnTriggerStay(Collider& /*other*/) { wantsStay_ = false; }

    bool wantsStay_ = true;
};

}  // namespace qs
