#pragma once

#include <functional>
#include <type_traits>
#include <utility>

#include "engine/core/Errors.h"
#include "engine/core/Lifetime.h"

namespace qs {

using Action = std::function<void()>;

/// A function that belongs to an object: once the owner is gone, calling it does nothing. An empty one may
/// be called too. Operations that answer later take one, written `{*this, &Type::Method}` or
/// `{*this, [this](...) {...}}`. The function may take all of the arguments or none.
template <class... Args>
class Callback {
public:
    Callback() = default;

    template <class Function>
    Callback(LifeToken life, Function function) : life_(std::move(life)) {
        if constexpr (std::is_invocable_v<Function&, Args...>) {
            function_ = std::move(function);
        } else {
            function_ = [function = std::move(function)](Args...) mutable { function(); };
        }
    }

    template <std::derived_from<Object> Owner, class Function>
    Callback(Owner& owner, Function function) : Callback(owner.Token(), Bind(owner, std::move(function))) {
        ownerType_ = &typeid(owner);
    }

    /// False when there is nobody left to call.
    explicit operator bool() const { return life_.IsAlive() && function_; }
    bool BelongsTo(const Object& owner) const { return life_ == owner.Token(); }
    const LifeToken& Life() const { return life_; }

    /// An exception ends the function with a log line and does not reach the caller.
    void operator()(Args... args) const {
        if (*this) Guarded("A callback", ownerType_, [&] { function_(std::forward<Args>(args)...); });
    }

private:
    template <class Owner, class Function>
    static auto Bind(Owner& owner, Function function) {
        if constexpr (!std::is_member_function_pointer_v<Function>) {
            return function;
        } else if constexpr (std::is_invocable_v<Function, Owner&, Args...>) {
            return [&owner, function](Args... args) { (owner.*function)(std::forward<Args>(args)...); };
        } else {
            return [&owner, function] { (owner.*function)(); };
        }
    }

    LifeToken life_;
    std::function<void(Args...)> function_;
    const std::type_info* ownerType_ = nullptr;
};

}  // namespace qs
