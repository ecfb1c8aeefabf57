#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/core/Callback.h"

namespace qs {

/// Runs `work` on a worker thread, then `done` on the game's thread in a later frame. The work has no peer:
/// it must not hold a Ref or a Callback, or touch the scene. When it throws, that is logged and `done` still
/// runs. A peer waits for running work as it closes, so the work must come to an end by itself.
void RunInBackground(std::function<void()> work, Callback<> done);

/// The same with a result; a default T when the work threw.
template <class T>
void ComputeInBackground(std::function<T()> work, std::type_identity_t<Callback<T>> done) {
    auto result = std::make_shared<T>();
    const LifeToken life = done.Life();
    RunInBackground([result, work = std::move(work)] { *result = work(); },
                    {life, [result, done = std::move(done)] { done(std::move(*result)); }});
}

/// True until every `done` has run; lets a test in simulated time wait for real work.
bool HasBackgroundWork();

/// Runs the `done` of whatever has finished, as each frame does.
void FinishBackgroundWork();

}  // namespace qs
