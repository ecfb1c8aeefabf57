#pragma once

#include <chrono>
#include <map>
#include <mutex>
#include <string>

namespace qs {

/// How often each key, such as an address or an account, may do one thing: `count` times in each window of
/// `seconds`, counted from its first use in the window. Safe on any thread. Memory grows only with the keys
/// of the current window.
class Allowance {
public:
    Allowance(int count, double seconds) : count_(count), window_(seconds) {}

    /// False, and nothing counted, once the key has used its allowance in this window.
    bool Take(const std::string& key);

private:
    using Clock = std::chrono::steady_clock;
    struct Window {
        Clock::time_point start;
        int used = 0;
    };

    const int count_;
    const std::chrono::duration<double> window_;
    std::mutex mutex_;
    std::map<std::string, Window> windows_;
};

}  // namespace qs
