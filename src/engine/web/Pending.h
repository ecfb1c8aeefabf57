#pragma once

#include <memory>
#include <optional>

#include "engine/core/Callback.h"
#include "engine/core/Routine.h"

namespace qs {

/// An answer that a routine waits for: `co_await` gives the T. Dropping it, as a stopped routine does, ends
/// the callback that would have filled it.
template <class T>
class [[nodiscard]] Pending {
public:
    /// For the operation that will answer.
    template <class Argument = T>
    Callback<Argument> Receiver() {
        return {state_->life.Token(),
                [state = state_.get()](Argument value) { state->value = std::move(value); }};
    }

    bool IsDone() const { return state_->value.has_value(); }

    /// Only once it is done.
    const T& Result() const { return state_->value.value(); }

    bool await_ready() const { return IsDone(); }
    void await_suspend(Routine::Frame waiting) {
        wait_ = Until([state = state_.get()] { return state->value.has_value(); });
        wait_.await_suspend(waiting);
    }
    T await_resume() { return std::move(*state_->value); }

private:
    struct State {
        Lifetime life;
        std::optional<T> value;
    };

    std::unique_ptr<State> state_ = std::make_unique<State>();
    Wait wait_;
};

}  // namespace qs
