/*
 * Steps a peer by hand in simulated time and gathers its log through the LogSink observer, so that
 * an unexpected error line fails the test that owns the peer.
 */
#include "support/TestPeer.h"

#include <cmath>
#include <thread>

namespace qs {

TestPeer::TestPeer(std::string name, std::vector<std::string> arguments, double wallTime)
    : Peer({.name = name,
            .arguments = std::move(arguments),
            .seed = std::hash<std::string>()(name),
            .simulatedWallTime = wallTime}) {
    LogSink& sink = Get<LogSink>();
    sink.print = std::getenv("QUARRYSTONE_TEST_LOG") != nullptr;
    sink.observer = [log = log_](LogLevel level, const std::string& line) {
        log->text += line + "\n";
        if (level == LogLevel::Error) log->errors += line + "\n";
    };
}

TestPeer::~TestPeer() {
    EXPECT_EQ(log_->errors, "") << "Unexpected errors in the log of " << options().name;
    // The check above has already run, so an error logged from here on, while the base class
    // closes, must fail the test directly.
    Get<LogSink>().observer = [](LogLevel level, const std::string& line) {
        if (level == LogLevel::Error) ADD_FAILURE() << "While a peer closed: " << line;
    };
}

void TestPeer::Frame(int count) {
    for (int i = 0; i < count; ++i) Step(frameSeconds);
}

// Rounds to whole frames: 0.3 s runs 15, and 5 ms runs none.
void TestPeer::Pass(Duration duration) { Frame(int(std::lround(duration.count() / frameSeconds))); }

bool TestPeer::Await(const std::function<bool()>& condition, Duration limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!Do(condition)) {
        // The condition is tested before the clock, so one that already holds succeeds without a
        // step.
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(2ms);
        Step(0.002F);
    }
    return true;
}

}  // namespace qs
