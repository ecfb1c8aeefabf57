#include "engine/core/Scheduler.h"

#include "engine/core/Errors.h"
#include "engine/core/Peer.h"
#include "engine/core/Time.h"

namespace qs {
namespace {

bool IsDue(const Wait& wait, const Clock& clock) {
    constexpr double rounding = 1e-6;  // Fifty frames of 0.02 s must count as a second.
    return wait.frame <= clock.frameCount && wait.time <= clock.now + rounding &&
           wait.unscaledTime <= clock.unscaledNow + rounding;
}

}  // namespace

RoutineHandle Scheduler::Start(Routine routine, LifeToken owner, const std::type_info& ownerType) {
    const Routine::Frame frame = routine.frame_;
    const auto running =
        std::make_shared<RunningRoutine>(std::move(routine), std::move(owner), &ownerType, frame);
    frame.promise().running = running.get();
    routines_.push_back(running);
    Advance(*running);
    return RoutineHandle(running);
}

void Scheduler::Resume(Wait::Phase phase) {
    const Clock& clock = Service<Clock>();
    const std::size_t count = routines_.size();  // Those started on the way have already run.
    for (std::size_t i = 0; i < count; ++i) {
        RunningRoutine& running = *routines_[i];
        if (running.wait.phase == phase && IsDue(running.wait, clock) && running.IsLive()) Advance(running);
    }
    if (phase != Wait::Phase::EndOfFrame) return;

    // Freed after the list is whole again, because a routine's locals may start another as they go.
    std::vector<std::shared_ptr<RunningRoutine>> ended;
    for (auto& running : routines_) {
        if (!running->IsLive()) ended.push_back(std::move(running));
    }
    std::erase(routines_, nullptr);
}

void Scheduler::StopAll() { std::exchange(routines_, {}); }

void Scheduler::Advance(RunningRoutine& running) {
    try {
        if (running.wait.condition && !running.wait.condition()) return;
        running.innermost.resume();
        if (!running.routine.frame_.done()) return;
        running.routine.await_resume();
    } catch (...) {
        ReportFailure("A routine", running.ownerType);
    }
    running.owner = {};
}

}  // namespace qs
