#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/System.h"

namespace qs {

/// One participant: a client or a server, with its own scene, statics, clock, dice and devices. A program
/// has one; a test may hold many and step them in turn. Engine and game code acts on the current one.
class Peer {
public:
    struct Options {
        std::string name;                    ///< Marks its log lines.
        std::vector<std::string> arguments;  ///< The command line, without the program.
        std::optional<std::uint64_t> seed;   ///< Makes Random repeatable.
        /// Seconds since 1970. When set, wall time starts there and advances only with Step.
        std::optional<double> simulatedWallTime;
    };

    /// Makes a peer the current one for as long as it lives.
    class Scope {
    public:
        explicit Scope(Peer& peer);
        Scope(const Scope&) = delete;
        ~Scope();

    private:
        Peer* previous_;
    };

    explicit Peer(Options options);
    Peer(const Peer&) = delete;
    ~Peer();

    static Peer& Current() {
        if (!current_) ThrowNoPeer();
        return *current_;
    }

    /// False on worker threads and in the backend.
    static bool HasCurrent() { return current_ != nullptr; }

    const Options& options() const { return options_; }

    /// Runs one frame that lasts `seconds`.
    void Step(float seconds);

    /// The peer's one T, made on first use. A T that is a System joins the frame.
    template <class T>
    T& Get() {
        if (T* service = Find<T>()) return *service;
        return Install<T>(std::make_shared<T>());
    }

    /// The peer's T, or null: a server has no devices.
    template <class T>
    T* Find() const {
        return static_cast<T*>(FindSlot(slotOf<T>));
    }

    /// Supplies a device under its interface, before anything uses it: `Install<Browser>(...)`.
    template <class T>
    T& Install(std::shared_ptr<T> service) {
        FillSlot(slotOf<T>, service);
        if constexpr (std::is_polymorphic_v<T>) AddSystem(dynamic_cast<System*>(service.get()));
        return *service;
    }

private:
    template <class T>
    friend class PeerLocal;

    /// Where a static or a service lies in every peer; 0 until its first use.
    using Slot = std::size_t;
    template <class T>
    static inline Slot slotOf = 0;

    void* FindSlot(Slot slot) const { return slot < slots_.size() ? slots_[slot] : nullptr; }
    void FillSlot(Slot& slot, std::shared_ptr<void> value);
    void AddSystem(System* system);
    void RunSystems(void (System::*step)());
    [[noreturn]] static void ThrowNoPeer();

    static inline thread_local Peer* current_ = nullptr;

    Options options_;
    std::vector<void*> slots_;
    std::vector<std::shared_ptr<void>> values_;  ///< In the order they were made.
    std::vector<System*> systems_;
};

/// The current peer's one T, made on first use.
template <class T>
T& Service() {
    return Peer::Current().Get<T>();
}

/// The current peer's device of that interface, or null when it has none.
template <class T>
T* Device() {
    return Peer::Current().Find<T>();
}

}  // namespace qs
