#pragma once

#include <utility>

namespace qs {

/// Tells whether a Lifetime is still running, and stays safe to ask after that one is gone.
/// Its count is not atomic: it belongs to the game's thread.
class LifeToken {
public:
    // The analyzer loses count of the holders across copies, and then frees a State that still has some.
    // NOLINTBEGIN(clang-analyzer-cplusplus.NewDelete)
    LifeToken() = default;
    LifeToken(const LifeToken& other) : state_(other.state_) {
        if (state_) ++state_->holders;
    }
    LifeToken(LifeToken&& other) noexcept : state_(std::exchange(other.state_, nullptr)) {}
    LifeToken& operator=(LifeToken other) noexcept {
        std::swap(state_, other.state_);
        return *this;
    }
    ~LifeToken() {
        if (state_ && --state_->holders == 0) delete state_;
    }

    bool IsAlive() const { return state_ && state_->alive; }
    // NOLINTEND(clang-analyzer-cplusplus.NewDelete)
    bool operator==(const LifeToken&) const = default;

private:
    friend class Lifetime;

    struct State {
        int holders = 1;
        bool alive = true;
    };
    State* state_ = nullptr;
};

/// A span of time that others can watch. Listeners, routines and callbacks hold its token and end with it.
class Lifetime {
public:
    Lifetime() = default;
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;
    ~Lifetime() { Restart(); }

    /// Made on first use, since most spans are never watched.
    LifeToken Token() const {
        if (!token_.state_ && !ended_) token_.state_ = new LifeToken::State;
        return token_;
    }

    /// Ends the tokens handed out so far; later ones start a new span.
    void Restart() {
        if (token_.state_) token_.state_->alive = false;
        token_ = {};
    }

    /// Ends every token, later ones too.
    void End() {
        Restart();
        ended_ = true;
    }

    bool HasEnded() const { return ended_; }

private:
    mutable LifeToken token_;
    bool ended_ = false;
};

/// The base of whatever a Ref can point at and whatever can own a listener or a callback.
class Object {
public:
    virtual ~Object() = default;

    LifeToken Token() const { return life_.Token(); }
    bool IsDestroyed() const { return life_.HasEnded(); }

protected:
    void EndLife() { life_.End(); }

private:
    Lifetime life_;
};

}  // namespace qs
