#pragma once

#include <concepts>
#include <cstddef>

#include "engine/core/Errors.h"
#include "engine/core/Lifetime.h"

namespace qs {

/// A weak handle to a scene object, a component or an interface of one. It reads as null once the target is
/// destroyed, and using it then throws, which ends only the hook or routine that did.
///
/// Keep a Ref in fields, captures and across waits; pass `T&` or `T*` as arguments. T may be incomplete
/// wherever the Ref is only held.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T& target) : Ref(&target) {}
    Ref(T* target) : target_(target) {
        if (target) token_ = dynamic_cast<const Object&>(*target).Token();
    }

    template <class Derived>
        requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>)
    Ref(const Ref<Derived>& other) : Ref(static_cast<T*>(other.Get())) {}

    T* Get() const { return token_.IsAlive() ? target_ : nullptr; }
    operator T*() const { return Get(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!token_.IsAlive()) ThrowEmpty(__PRETTY_FUNCTION__);
        return target_;
    }

private:
    T* target_ = nullptr;
    LifeToken token_;
};

}  // namespace qs
