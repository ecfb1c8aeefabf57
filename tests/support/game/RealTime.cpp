#include "support/game/RealTime.h"

#include <thread>

namespace qs {

using std::chrono::steady_clock;

void RealTime::Frame(int count) {
    for (int i = 0; i < count; ++i) {
        // At least a millisecond. Like the program's own loop it passes on all the time that has gone; the
        // peer's clock decides what a stall means for the game.
        if (steady_clock::now() - last_ < 1ms) std::this_thread::sleep_for(1ms);
        const auto now = steady_clock::now();
        const float seconds = std::chrono::duration<float>(now - last_).count();
        last_ = now;
        for (TestPeer* peer : peers) peer->Step(seconds);
    }
}

void RealTime::Pass(Duration duration) {
    const auto end = steady_clock::now() + duration;
    while (steady_clock::now() < end) Frame();
}

bool RealTime::Await(const std::function<bool()>& condition, Duration limit) {
    const auto deadline = steady_clock::now() + limit;
    while (!condition()) {
        if (steady_clock::now() > deadline) return false;
        Frame();
    }
    return true;
}

}  // namespace qs
