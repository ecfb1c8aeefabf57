#include "engine/net/RemoteCall.h"

#include "engine/core/Log.h"
#include "engine/net/NetworkClient.h"
#include "engine/net/NetworkComponent.h"
#include "engine/net/NetworkServer.h"

namespace qs {

RemoteCallBase::RemoteCallBase(NetworkComponent& owner, CallKind kind, const char* name, Run run)
    : owner_(owner), name_(name), kind_(kind), id_(WireId(name)), run_(run) {
    owner.calls_.push_back(this);
}

void RemoteCallBase::Send(std::string_view arguments) const {
    const bool allowed = kind_ == CallKind::Command ? owner_.HasAuthority() : owner_.IsServer();
    if (!allowed) {
        Log::Warning("{} was not sent: only {} may send it", name_,
                     kind_ == CallKind::Command ? "the owner" : "the server");
        return;
    }
    if (!owner_.IsSpawned()) return;  // It is on its way out.

    const std::string framed =
        Framed(Op::Call, ToWire(owner_.Identity().Id(), owner_.Index(), id_).append(arguments));
    if (kind_ == CallKind::Command) {
        Service<NetworkClient>().SendFramed(framed);
    } else {
        Service<NetworkServer>().SendAbout(owner_.Identity(), framed, kind_ == CallKind::Target);
    }
}

void RemoteCallBase::Receive(Reader& reader) {
    if (kind_ == CallKind::Command && !owner_.IsServer()) {
        Log::Error("Command {} called on client.", name_);
    } else if (kind_ == CallKind::Rpc && !owner_.IsClient()) {
        Log::Error("RPC {} called on server.", name_);
    } else if (kind_ == CallKind::Target && !owner_.IsClient()) {
        Log::Error("TargetRPC {} called on server.", name_);
    } else {
        run_(*this, reader);
    }
}

}  // namespace qs
