#pragma once

#include <deque>

#include "engine/physics/internal/Space.h"

namespace qs {

/// Keeps track of which volumes overlap, looking only at those that changed, and tells the listeners.
class Triggers {
public:
    void Retest(Volume& volume);

    /// Ends every overlap of a volume that has become absent.
    void Remove(Volume& volume);

    void Step(const Space& space);

    /// The exits of a collider that is being destroyed cannot wait for the next step.
    void DeliverLastExits(const Collider& collider);

    bool silent = false;

private:
    enum class Phase { Enter, Stay, Exit };

    /// What one side of an overlap is told.
    struct Notice {
        Phase phase;
        Ref<Collider> self;
        Ref<Collider> other;
    };

    void Test(Volume& volume, const Space& space);
    void Announce(Phase phase, const Volume& first, const Volume& second);
    static bool WantsStay(const Collider& collider);
    void StopStaying(const Collider& self, const Collider& other);
    void Deliver(const Notice& notice);

    std::vector<Volume*> untested_;
    std::deque<Notice> notices_;
    std::vector<Notice> stays_;
};

}  // namespace qs
