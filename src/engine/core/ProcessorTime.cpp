/*
 * A timer on one thread's processor clock raises SIGPROF there, and the handler counts the tick as
 * inside or outside a driver's call by that thread's `depth`. `Take` turns the counts into a share
 * and sets them back to zero. It reads the calling thread's clock, so it belongs on the thread
 * that called `StartSampling`.
 */
#include "engine/core/ProcessorTime.h"

#include <atomic>
#include <csignal>
#include <ctime>
#include <stdexcept>

#include <sys/syscall.h>
#include <unistd.h>

#ifndef sigev_notify_thread_id
#define sigev_notify_thread_id _sigev_un._tid
#endif

namespace qs::ProcessorTime {
namespace {

// The kernel looks at processor timers at each tick, so a shorter period would not sample more often.
constexpr long periodNanoseconds = 1'000'000;

// A count rather than a flag, so that leaving a nested call does not end the outer one.
thread_local int depth = 0;
std::atomic<long> inside{0};
std::atomic<long> outside{0};
bool sampling = false;
double lastSeconds = 0;

double ThreadSeconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return double(time.tv_sec) + double(time.tv_nsec) * 1e-9;
}

void Sample(int) {
    std::atomic_signal_fence(std::memory_order_acquire);
    (depth > 0 ? inside : outside).fetch_add(1, std::memory_order_relaxed);
}

}  // namespace

InDriver::InDriver() {
    ++depth;
    // Keeps the compiler from delaying the increment into the driver's work, where the handler
    // would miss it.
    std::atomic_signal_fence(std::memory_order_release);
}

InDriver::~InDriver() {
    std::atomic_signal_fence(std::memory_order_release);
    --depth;
}

void StartSampling() {
    if (sampling) return;
    struct sigaction action{};
    action.sa_handler = Sample;
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    // Must come before the timer, since an unhandled SIGPROF ends the process.
    sigaction(SIGPROF, &action, nullptr);

    sigevent event{};
    event.sigev_notify = SIGEV_THREAD_ID;
    event.sigev_signo = SIGPROF;
    event.sigev_notify_thread_id = pid_t(syscall(SYS_gettid));
    timer_t timer{};
    if (timer_create(CLOCK_THREAD_CPUTIME_ID, &event, &timer) != 0)
        throw std::runtime_error("No timer of processor time could be made.");
    const itimerspec period{{0, periodNanoseconds}, {0, periodNanoseconds}};
    timer_settime(timer, 0, &period, nullptr);
    sampling = true;
    lastSeconds = ThreadSeconds();
}

bool IsSampling() { return sampling; }

Split Take() {
    const double now = ThreadSeconds();
    const long in = inside.exchange(0);
    const long out = outside.exchange(0);
    // With 3 ticks inside and 9 outside, the share is 0.25 of 12 samples; without ticks it is 0.
    const Split split{now - lastSeconds, in + out > 0 ? double(in) / double(in + out) : 0, in + out};
    lastSeconds = now;
    return split;
}

}  // namespace qs::ProcessorTime
