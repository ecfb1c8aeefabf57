#pragma once

#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/Peer.h"

namespace qs {

/// A static variable of which every peer has its own, so that one test can hold a server and its clients.
/// It reads and assigns like the value itself: `static inline PeerLocal<bool> kioskMode;`.
template <class T>
class PeerLocal {
public:
    constexpr PeerLocal() = default;

    /// For a value that does not start as `T()`: `PeerLocal<float> scale{[] { return 1.0F; }}`.
    constexpr explicit PeerLocal(T (*initial)()) : initial_(initial) {}

    PeerLocal(const PeerLocal&) = delete;

    T& Get() const {
        Peer& peer = Peer::Current();
        if (void* value = peer.FindSlot(slot_)) return *static_cast<T*>(value);
        auto value = initial_ ? std::make_shared<T>(initial_()) : std::make_shared<T>();
        peer.FillSlot(slot_, value);
        return *value;
    }

    template <class Value>
    PeerLocal& operator=(Value&& value) {
        Get() = std::forward<Value>(value);
        return *this;
    }

    operator T&() const { return Get(); }
    explicit operator bool() const
        requires std::is_class_v<T>
    {
        return static_cast<bool>(Get());
    }

    /// Reaches through a Ref or another pointer-like value to its target.
    decltype(auto) operator->() const {
        if constexpr (requires(T& value) { value.operator->(); }) {
            return Get();
        } else {
            return &Get();
        }
    }

private:
    mutable Peer::Slot slot_ = 0;
    T (*initial_)() = nullptr;
};

}  // namespace qs
