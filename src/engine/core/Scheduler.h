#pragma once

#include <memory>
#include <typeinfo>
#include <vector>

#include "engine/core/Lifetime.h"
#include "engine/core/Routine.h"

namespace qs {

struct RunningRoutine {
    Routine routine;
    LifeToken owner;  ///< Emptied when the routine ends or is stopped.
    const std::type_info* ownerType = nullptr;
    std::coroutine_handle<> innermost;
    Wait wait;

    bool IsLive() const { return owner.IsAlive(); }
};

/// Resumes a peer's routines in the order they were started. An ended routine is freed only between
/// resumptions, so one may stop itself or destroy its owner.
class Scheduler {
public:
    /// Runs the routine up to its first wait.
    RoutineHandle Start(Routine routine, LifeToken owner, const std::type_info& ownerType);
    void Resume(Wait::Phase phase);
    void StopAll();

private:
    static void Advance(RunningRoutine& running);

    std::vector<std::shared_ptr<RunningRoutine>> routines_;
};

}  // namespace qs
