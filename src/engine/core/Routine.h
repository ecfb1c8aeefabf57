#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace qs {

struct RunningRoutine;

/// Work that spans frames. Start one with Component::Run; `co_await` a Wait or another Routine inside it.
///
/// A routine takes its arguments by value and is never a capturing lambda: references and captures die at
/// the first wait. Hold scene objects across a wait in a Ref.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct promise_type {
        /// Goes on with the routine that awaited this one.
        struct Return : std::suspend_always {
            std::coroutine_handle<> await_suspend(Frame frame) noexcept { return frame.promise().caller; }
        };

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        Return final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }

        RunningRoutine* running = nullptr;
        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr failure;
    };

    Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(frame_, other.frame_);
        return *this;
    }
    ~Routine() {
        if (frame_) frame_.destroy();
    }

    bool await_ready() const { return false; }
    Frame await_suspend(Frame caller);
    void await_resume() const;

private:
    friend class Scheduler;
    explicit Routine(Frame frame) : frame_(frame) {}

    Frame frame_;
};

/// What a routine is waiting for; made by the functions below.
struct [[nodiscard]] Wait {
    enum class Phase { Frame, PhysicsStep, EndOfFrame };

    Phase phase = Phase::Frame;
    long frame = 0;  ///< None of these three may lie in the future.
    double time = 0;
    double unscaledTime = 0;
    std::function<bool()> condition;

    bool await_ready() const { return condition && condition(); }
    void await_suspend(Routine::Frame waiting);
    void await_resume() const {}
};

Wait NextFrame();
Wait Frames(int count);

/// Game time; at least one frame.
Wait Seconds(float seconds);
Wait UnscaledSeconds(float seconds);

/// After the next physics step's simulation and contacts.
Wait NextPhysicsStep();

/// After this frame is drawn, before it is shown.
Wait EndOfFrame();

/// Does not wait at all when the condition already holds; else tests it once a frame.
Wait Until(std::function<bool()> condition);

/// Lets the starter of a routine stop it. Dropping the handle leaves the routine running.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RunningRoutine> running) : running_(std::move(running)) {}

    bool IsRunning() const;

    /// A routine that stops itself runs on to its next wait.
    void Stop();

private:
    std::weak_ptr<RunningRoutine> running_;
};

}  // namespace qs
