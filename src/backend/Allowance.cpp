/*
 * Counts uses per key in fixed windows under one lock; once the map holds more than 4096 keys,
 * each call first sweeps out the windows that have ended.
 */
#include "backend/Allowance.h"

namespace qs {

bool Allowance::Take(const std::string& key) {
    const std::scoped_lock lock(mutex_);
    const Clock::time_point now = Clock::now();
    constexpr std::size_t manyKeys = 4096;
    if (windows_.size() > manyKeys)
        std::erase_if(windows_, [&](const auto& entry) { return now - entry.second.start >= window_; });

    Window& window = windows_[key];
    if (now - window.start >= window_) window = {now, 0};
    if (window.used >= count_) return false;
    ++window.used;
    return true;
}

}  // namespace qs
