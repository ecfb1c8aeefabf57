#pragma once

#include <optional>
#include <tuple>

#include "engine/net/Wire.h"

// A message of a NetworkComponent is declared once, in its class:
//
//     QS_COMMAND(CmdWave, CallLimit(64, 1, 10), Player* target, const MaybeText& greeting);
//
// `CmdWave(target, "Hi")` then sends it, and the class defines the receiving half, `HandleCmdWave`, with the
// same parameters. All travel on the reliable channel, in order. The parameters' types must be complete
// where the class's constructor is compiled: declare the constructor and default it in the .cpp file.
// A command says what its sender may send of it (CallLimit), since whatever the server passes on from it
// multiplies by the crowd.

/// From the owning client to the server; refused from anyone else, and beyond its limit.
#define QS_COMMAND(Name, limit, ...)                                                                       \
    void Handle##Name(__VA_ARGS__);                                                                        \
    ::qs::RemoteCall<void(__VA_ARGS__)> Name {                                                             \
        *this, ::qs::CallKind::Command, #Name, &std::remove_pointer_t<decltype(this)>::Handle##Name, limit \
    }

/// From the server to every client, the owner included.
#define QS_RPC(Name, ...) QS_REMOTE_CALL(Rpc, Name, __VA_ARGS__)

/// From the server to the owner only.
#define QS_TARGET(Name, ...) QS_REMOTE_CALL(Target, Name, __VA_ARGS__)

#define QS_REMOTE_CALL(Kind, Name, ...)                                                          \
    void Handle##Name(__VA_ARGS__);                                                              \
    ::qs::RemoteCall<void(__VA_ARGS__)> Name {                                                   \
        *this, ::qs::CallKind::Kind, #Name, &std::remove_pointer_t<decltype(this)>::Handle##Name \
    }

namespace qs {

enum class CallKind { Command, Rpc, Target };

/// What one sender may send of a command. The server drops, with a log line, a call whose arguments take more
/// bytes, or one that comes when the sender has spent its burst and not yet earned another call back.
struct CallLimit {
    constexpr CallLimit(std::size_t bytes, double perSecond, double burst)
        : bytes(bytes), perSecond(perSecond), burst(burst) {}

    std::size_t bytes;  ///< Of the arguments, as written on the wire.
    double perSecond;   ///< Calls, on average over a long while.
    double burst;       ///< Calls at once, after a quiet spell or a stalled line.
};

class RemoteCallBase {
public:
    RemoteCallBase(const RemoteCallBase&) = delete;

    std::uint32_t Id() const { return id_; }

    /// Checks the side, reads the arguments and runs the handler.
    void Receive(Reader& reader);

protected:
    using Run = void (*)(RemoteCallBase& call, Reader& reader);

    RemoteCallBase(NetworkComponent& owner, CallKind kind, const char* name, Run run,
                   std::optional<CallLimit> limit);
    void Send(std::string_view arguments) const;

    NetworkComponent& owner_;
    const char* name_;

private:
    /// Counts a call of that many bytes against the limit; false, and logged, when it is over it.
    bool Admits(std::size_t bytes);

    CallKind kind_;
    std::uint32_t id_;
    Run run_;
    std::optional<CallLimit> limit_;
    double spent_ = 0;  ///< Calls' worth of the burst in use.
    double lastCounted_ = 0;
    bool refusing_ = false;  ///< Since the last call that was let through, so that a flood logs once.
};

template <class Signature>
class RemoteCall;

template <class... Args>
class RemoteCall<void(Args...)> final : public RemoteCallBase {
public:
    template <class Owner>
    RemoteCall(Owner& owner, CallKind kind, const char* name, void (Owner::*handler)(Args...),
               std::optional<CallLimit> limit = std::nullopt)
        : RemoteCallBase(owner, kind, name, &ReadAndHandle, limit), handler_(static_cast<Handler>(handler)) {}

    /// Throws WireError, sending nothing, when an argument cannot be written.
    void operator()(Args... args) const { Send(ToWire(args...)); }

private:
    using Handler = void (NetworkComponent::*)(Args...);

    static void ReadAndHandle(RemoteCallBase& base, [[maybe_unused]] Reader& reader) {
        auto& call = static_cast<RemoteCall&>(base);
        // Braces read from left to right. A failed read closes the connection; a failed handler does not.
        std::tuple<std::decay_t<Args>...> arguments{
            GeneratedNetworkCode::Read<std::decay_t<Args>>(reader)...};
        const auto handle = [&](auto&... values) { (call.owner_.*call.handler_)(std::move(values)...); };
        Guarded(call.name_, nullptr, [&] { std::apply(handle, arguments); });
    }

    Handler handler_;
};

}  // namespace qs
