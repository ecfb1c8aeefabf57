#pragma once

#include <tuple>

#include "engine/net/Wire.h"

// A message of a NetworkComponent is declared once, in its class:
//
//     QS_COMMAND(CmdWave, Player* target, const MaybeText& greeting);
//
// `CmdWave(target, "Hi")` then sends it, and the class defines the receiving half, `HandleCmdWave`, with the
// same parameters. All travel on the reliable channel, in order. The parameters' types must be complete
// where the class's constructor is compiled: declare the constructor and default it in the .cpp file.

/// From the owning client to the server; refused from anyone else.
#define QS_COMMAND(Name, ...) QS_REMOTE_CALL(Command, Name, __VA_ARGS__)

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

class RemoteCallBase {
public:
    RemoteCallBase(const RemoteCallBase&) = delete;

    std::uint32_t Id() const { return id_; }

    /// Checks the side, reads the arguments and runs the handler.
    void Receive(Reader& reader);

protected:
    using Run = void (*)(RemoteCallBase& call, Reader& reader);

    RemoteCallBase(NetworkComponent& owner, CallKind kind, const char* name, Run run);
    void Send(std::string_view arguments) const;

    NetworkComponent& owner_;
    const char* name_;

private:
    CallKind kind_;
    std::uint32_t id_;
    Run run_;
};

template <class Signature>
class RemoteCall;

template <class... Args>
class RemoteCall<void(Args...)> final : public RemoteCallBase {
public:
    template <class Owner>
    RemoteCall(Owner& owner, CallKind kind, const char* name, void (Owner::*handler)(Args...))
        : RemoteCallBase(owner, kind, name, &ReadAndHandle), handler_(static_cast<Handler>(handler)) {}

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
