#pragma once

#include <memory>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/PeerLocal.h"

namespace qs {

/// Calls its listeners in the order they joined. Each listener belongs to an object and ends with it.
///
/// A listener may join, leave, raise or destroy the event while it is being raised: one that joins waits for
/// the next raise, and one that has left is not called again.
template <class... Args>
class Event {
public:
    Event() = default;
    Event(Event&&) noexcept = default;
    Event& operator=(Event&&) noexcept = default;

    /// `Join(owner, &Owner::Method)` or `Join(owner, lambda)`. Joining twice is called twice.
    template <std::derived_from<Object> Owner, class Function>
    void Join(Owner& owner, Function function) {
        Join(Callback<Args...>(owner, std::move(function)));
    }

    /// With `span`, the listener also ends when that span does.
    void Join(Callback<Args...> callback, const LifeToken& span = {}) {
        std::erase_if(listeners_, [](const auto& listener) { return !listener->IsLive(); });
        listeners_.push_back(std::make_shared<Listener>(std::move(callback), span));
    }

    /// Removes every listener of that owner.
    void Leave(const Object& owner) {
        for (const auto& listener : listeners_) listener->left |= listener->callback.BelongsTo(owner);
    }

    void Clear() {
        for (const auto& listener : listeners_) listener->left = true;
        listeners_.clear();
    }

    bool HasListeners() const {
        for (const auto& listener : listeners_) {
            if (listener->IsLive()) return true;
        }
        return false;
    }

    void Raise(Args... args) const {
        const auto listeners = listeners_;  // A copy, because a listener may change or destroy this event.
        for (const auto& listener : listeners) {
            if (listener->IsLive()) listener->callback(args...);
        }
    }

private:
    struct Listener {
        Callback<Args...> callback;
        LifeToken span;
        bool left = false;

        bool IsLive() const { return !left && callback && (span == LifeToken{} || span.IsAlive()); }
    };

    std::vector<std::shared_ptr<Listener>> listeners_;
};

/// An Event shared by a whole class; each peer has its own. Declare it `static inline`.
template <class... Args>
class StaticEvent {
public:
    template <std::derived_from<Object> Owner, class Function>
    void Join(Owner& owner, Function function) {
        event_->Join(owner, std::move(function));
    }
    void Join(Callback<Args...> callback, const LifeToken& span = {}) {
        event_->Join(std::move(callback), span);
    }
    void Leave(const Object& owner) { event_->Leave(owner); }
    void Clear() { event_->Clear(); }
    bool HasListeners() const { return event_->HasListeners(); }
    void Raise(Args... args) const { event_->Raise(std::forward<Args>(args)...); }

private:
    PeerLocal<Event<Args...>> event_;
};

}  // namespace qs
