#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace qs {

using namespace std::chrono_literals;
using Duration = std::chrono::duration<double>;

/// A peer in simulated time with repeatable dice and a captured log. An error in its log fails the test
/// unless the test takes it. Set QUARRYSTONE_TEST_LOG=1 to see the lines.
class TestPeer : public Peer {
public:
    static constexpr float frameSeconds = 0.02F;
    static constexpr double startTime = 1'773'482'400;  ///< 14 March 2026, 10:00 UTC.

    explicit TestPeer(std::string name = "test", std::vector<std::string> arguments = {},
                      double wallTime = startTime);
    ~TestPeer();

    void Frame(int count = 1);
    void Pass(Duration duration);

    /// Steps until the condition holds, letting real time pass too: for sockets, workers and decoders.
    [[nodiscard]] bool Await(const std::function<bool()>& condition, Duration limit = 20s);

    /// Runs `work` with this peer current, and gives its result.
    template <class Work>
    decltype(auto) Do(Work&& work) {
        const Scope scope(*this);
        return work();
    }

    /// Every line so far, each ending in a line break.
    const std::string& LogText() const { return log_->text; }

    /// The error lines since they were last taken, which now count as expected.
    std::string TakeErrors() { return std::exchange(log_->errors, {}); }

private:
    struct CapturedLog {
        std::string text;
        std::string errors;
    };
    std::shared_ptr<CapturedLog> log_ = std::make_shared<CapturedLog>();
};

/// The fixture of tests that need one peer, which is current throughout. It also owns their listeners.
class PeerTest : public testing::Test, public Object {
protected:
    TestPeer peer;

private:
    Peer::Scope scope_{peer};
};

}  // namespace qs
