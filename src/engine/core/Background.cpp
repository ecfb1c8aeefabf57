/*
 * Runs each job on a thread of its own and keeps its future in a list. Receive polls that list
 * without waiting and calls back for finished jobs on its own thread.
 */
#include "engine/core/Background.h"

#include <future>
#include <list>

#include "engine/core/Peer.h"

namespace qs {
namespace {

class BackgroundJobs : public System {
public:
    struct Job {
        std::future<void> work;
        Callback<> done;
    };

    void Receive() override {
        for (auto job = jobs.begin(); job != jobs.end();) {
            if (job->work.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
                ++job;
                continue;
            }
            // Rethrows what the work threw; Guarded catches it, so done still runs.
            Guarded("Background work", nullptr, [&] { job->work.get(); });
            job->done();
            // Erased only after done, which may add jobs: a list keeps its iterators valid then.
            job = jobs.erase(job);
        }
    }

    std::list<Job> jobs;
};

}  // namespace

void RunInBackground(std::function<void()> work, Callback<> done) {
    Service<BackgroundJobs>().jobs.push_back(
        {std::async(std::launch::async, std::move(work)), std::move(done)});
}

void FinishBackgroundWork() { Service<BackgroundJobs>().Receive(); }

bool HasBackgroundWork() { return !Service<BackgroundJobs>().jobs.empty(); }

}  // namespace qs
