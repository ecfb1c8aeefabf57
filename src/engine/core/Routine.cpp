/*
 * Lets routines nest and pause: an awaited routine starts at once and returns to its caller when
 * done, while a Wait is stored in the `RunningRoutine` that the whole chain shares.
 */
#include "engine/core/Routine.h"

#include "engine/core/Scheduler.h"
#include "engine/core/Time.h"

namespace qs {

Routine::Frame Routine::await_suspend(Frame caller) {
    frame_.promise().running = caller.promise().running;
    frame_.promise().caller = caller;
    return frame_;
}

void Routine::await_resume() const {
    // A nested routine's exception surfaces here, at the caller's `co_await`.
    if (frame_.promise().failure) std::rethrow_exception(frame_.promise().failure);
}

void Wait::await_suspend(Routine::Frame waiting) {
    RunningRoutine& running = *waiting.promise().running;
    // The waiting frame may lie several routines deep, so it is recorded as the place to go on
    // from.
    running.innermost = waiting;
    running.wait = std::move(*this);
}

Wait NextFrame() { return Frames(1); }

Wait Frames(int count) { return {.frame = Time::FrameCount() + count}; }

// The frame limit makes even Seconds(0) wait for the next frame.
Wait Seconds(float seconds) { return {.frame = Time::FrameCount() + 1, .time = Time::Now() + seconds}; }

Wait UnscaledSeconds(float seconds) {
    return {.frame = Time::FrameCount() + 1, .unscaledTime = Time::UnscaledNow() + seconds};
}

Wait NextPhysicsStep() { return {.phase = Wait::Phase::PhysicsStep}; }

Wait EndOfFrame() { return {.phase = Wait::Phase::EndOfFrame}; }

Wait Until(std::function<bool()> condition) {
    return {.frame = Time::FrameCount() + 1, .condition = std::move(condition)};
}

bool RoutineHandle::IsRunning() const {
    const auto running = running_.lock();
    return running && running->IsLive();
}

void RoutineHandle::Stop() {
    // Clears the owner but leaves the frame intact, since the caller may be running in it.
    if (const auto running = running_.lock()) running->owner = {};
}

}  // namespace qs
