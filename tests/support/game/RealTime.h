#pragma once

#include <chrono>
#include <vector>

#include "support/game/Pace.h"

namespace qs {

/// Steps the peers of this process in real time, each frame by the time that has passed since the last, as
/// a program's own loop does.
class RealTime : public Pace {
public:
    std::vector<TestPeer*> peers;

    void Frame(int count = 1) override;
    void Pass(Duration duration) override;
    [[nodiscard]] bool Await(const std::function<bool()>& condition, Duration limit = 20s) override;

private:
    std::chrono::steady_clock::time_point last_ = std::chrono::steady_clock::now();
};

}  // namespace qs
