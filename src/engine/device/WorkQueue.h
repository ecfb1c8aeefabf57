#pragma once

#include <future>

#include "engine/core/Background.h"

namespace qs {

/// Background work that must happen in order, such as writes to one file. A closing peer finishes it all.
class WorkQueue {
public:
    void Run(std::function<void()> work, Callback<> done = {}) {
        auto finished = std::make_shared<std::promise<void>>();
        const std::shared_future<void> before = std::exchange(last_, finished->get_future());
        RunInBackground(
            [before, finished, work = std::move(work)] {
                if (before.valid()) before.wait();
                Guarded("Background work", nullptr, work);
                finished->set_value();
            },
            std::move(done));
    }

private:
    std::shared_future<void> last_;
};

}  // namespace qs
