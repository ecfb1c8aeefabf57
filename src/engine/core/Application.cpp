/*
 * Keeps the quit request, focus and platform of the current peer, and runs the loop that steps a
 * peer until it has finished. Asking to quit only records the time and tells listeners; frames go
 * on until no living owner is busy or the time limit has passed. Signal handlers do no more than
 * set flags, which the loop looks at once a frame. RunProgram wraps all this with settings for the
 * whole process and turns exceptions into an exit code.
 */
#include "engine/core/Application.h"

#include <chrono>
#include <csignal>
#include <thread>

#include <malloc.h>

#include "engine/core/Log.h"
#include "engine/core/ProcessorTime.h"
#include "engine/core/Settings.h"
#include "engine/core/Time.h"

namespace qs {
namespace {

constexpr double longestQuit = 4;  // Seconds.

struct QuitHold {
    LifeToken owner;
    std::function<bool()> isBusy;
};

struct State {
    bool focused = true;
    // Doubles as the flag: empty means that nobody has asked to quit.
    std::optional<double> quitTime;
    int exitCode = 0;
    std::vector<QuitHold> holds;
};

Platform PlatformFromSettings() {
    const std::string& name = Service<Settings>().Text("platform");
    if (name == "desktop") return Platform::Desktop;
    if (name == "android") return Platform::Android;
    if (name == "ios") return Platform::IOS;
    throw StartupError(Format("The setting platform must be desktop, android or ios, not '{}'.", name));
}

PeerLocal<Platform> platform{PlatformFromSettings};
// A signal handler may portably write little else than this type. Both flags belong to the
// process, not to a peer.
volatile std::sig_atomic_t stopSignalled = 0;
volatile std::sig_atomic_t reportSignalled = 0;

/// How long frames have taken, without their sleep, since the last report.
class FrameTimes {
public:
    void Add(double seconds) {
        // Buckets are 0.1 ms wide, so 16.67 ms lands in bucket 166. The last one also takes every
        // frame of a second or longer.
        ++counts_[std::min(std::size_t(seconds * 1000 / bucketMs), counts_.size() - 1)];
        ++frames_;
        busySeconds_ += seconds;
    }

    // Needs at least one Add since the last report, as it divides by the frame count.
    void Report() {
        std::size_t bucket = 0;
        // Adds up buckets until they cover 99% of the frames: of 200 frames, 198. The index ends
        // one past the last bucket added, so the result is that bucket's upper edge: stopping
        // after bucket 166 gives 16.7 ms.
        for (long covered = 0; covered * 100 < frames_ * 99; ++bucket) covered += counts_[bucket];
        const double seconds = Time::UnscaledNow() - since_;
        std::string split;
        if (ProcessorTime::IsSampling()) {
            const ProcessorTime::Split taken = ProcessorTime::Take();
            const double milliseconds = taken.seconds * 1000 / double(frames_);
            split = Format("; processor {:.2f} ms a frame, {:.2f} ms outside drivers in {} samples",
                           milliseconds, milliseconds * (1 - taken.driverShare), taken.samples);
        }
        Log::Info("Frames: {:.1f} a second, mean {:.2f} ms, 99% within {:.1f} ms{}",
                  double(frames_) / seconds, busySeconds_ * 1000 / double(frames_), double(bucket) * bucketMs,
                  split);
        *this = {};
    }

private:
    static constexpr double bucketMs = 0.1;

    std::vector<long> counts_ = std::vector<long>(10'000);
    long frames_ = 0;
    double busySeconds_ = 0;
    // Runs again when Report assigns a fresh object, so each report measures from the one before.
    double since_ = Time::UnscaledNow();
};

}  // namespace

PeerLocal<std::string> Application::version{[] { return std::string(QUARRYSTONE_VERSION); }};

const std::vector<std::string>& Application::Arguments() { return Peer::Current().options().arguments; }

bool Application::HasArgument(std::string_view argument) {
    return std::ranges::count(Arguments(), argument) > 0;
}

Platform Application::CurrentPlatform() { return platform; }

bool Application::HasFocus() { return Service<State>().focused; }

void Application::SetFocus(bool focused) {
    // The new value is stored before the event, so a listener that asks HasFocus sees it. Setting
    // the same value again raises nothing.
    if (std::exchange(Service<State>().focused, focused) != focused) OnFocusChanged.Raise(focused);
}

void Application::Quit(int exitCode) {
    // The first call wins: a later one changes neither the time nor the exit code. A listener of
    // OnQuitting may call Quit again, as the time is set before the event.
    if (IsQuitting()) return;
    Service<State>().quitTime = Time::UnscaledNow();
    Service<State>().exitCode = exitCode;
    OnQuitting.Raise();
}

bool Application::IsQuitting() { return Service<State>().quitTime.has_value(); }

void Application::RequestClose() {
    if (OnCloseRequested.HasListeners()) return OnCloseRequested.Raise();
    Quit();
}

void Application::HoldQuit(const Object& owner, std::function<bool()> isBusy) {
    auto& holds = Service<State>().holds;
    // Holds of dead owners are cleared as new ones come, so the list does not keep growing with
    // them.
    std::erase_if(holds, [](const QuitHold& hold) { return !hold.owner.IsAlive(); });
    holds.push_back({owner.Token(), std::move(isBusy)});
}

bool Application::HasFinished() {
    const State& state = Service<State>();
    if (!state.quitTime) return false;
    // The owner is checked first, because isBusy may use it.
    const auto holding = [](const QuitHold& hold) { return hold.owner.IsAlive() && hold.isBusy(); };
    // A quit asked for at 10.0 seconds ends after 14.0 even if a hold is still busy.
    return Time::UnscaledNow() - *state.quitTime > longestQuit || std::ranges::none_of(state.holds, holding);
}

int Application::RunLoop(Peer& peer) {
    using std::chrono::steady_clock;
    const Peer::Scope scope(peer);
    // A closed terminal or a session's end hangs up: the same clean stop, with everything stored.
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) std::signal(signal, [](int) { stopSignalled = 1; });

    std::signal(SIGUSR1, [](int) { reportSignalled = 1; });

    FrameTimes times;
    auto lastFrame = steady_clock::now();
    while (!HasFinished()) {
        const auto now = steady_clock::now();
        // The flag is never cleared, but Quit ignores repeats.
        if (stopSignalled) Quit();
        // Measured from start to start, so the step includes the last frame's sleep. The first
        // step is close to zero.
        peer.Step(std::chrono::duration<float>(now - lastFrame).count());
        lastFrame = now;
        times.Add(std::chrono::duration<double>(steady_clock::now() - now).count());
        if (reportSignalled) {
            // Cleared before the report, so a signal that arrives during it is answered in the
            // next frame.
            reportSignalled = 0;
            times.Report();
            if (samplesDrivers) ProcessorTime::StartSampling();
        }
        // Sleeps until a time counted from the frame's start, so work is not added to the period:
        // at 60 a frame lasts 16,666 microseconds, and 5 ms of work leaves about 11.7 to sleep. A
        // late frame does not sleep, and a rate of zero or less sets no cap.
        if (targetFrameRate > 0)
            std::this_thread::sleep_until(now + std::chrono::microseconds(1'000'000 / targetFrameRate));
    }
    return Service<State>().exitCode;
}

int RunProgram(int argc, char** argv, const std::function<int(std::vector<std::string>)>& program) {
    std::signal(SIGPIPE, SIG_IGN);  // A peer that hangs up is an error of one write, not the end of us.
    // Else the heap hands a frame's scratch memory back to the kernel, and faults it in again for the next.
    mallopt(M_TRIM_THRESHOLD, 64 << 20);
    // Blocks below 16 MiB then come from the heap, not from mappings of their own that go back to
    // the kernel when freed.
    mallopt(M_MMAP_THRESHOLD, 16 << 20);
    try {
        Log::SetLevel(Settings().Text("log.level"));
        return program({argv + 1, argv + argc});
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
        return 1;
    }
}

}  // namespace qs
