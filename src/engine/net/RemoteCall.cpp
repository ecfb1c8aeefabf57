/*
 * Sends and receives the remote calls that a component declares. Send checks that this side may
 * speak, puts the object's ID, the component's index and the call's ID before the arguments, and
 * hands the message to the client or the server. Receive checks the side again, holds a command to
 * its limit through Admits, and lets run_ decode and handle it.
 */
#include "engine/net/RemoteCall.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/net/Connection.h"
#include "engine/net/NetworkClient.h"
#include "engine/net/NetworkComponent.h"
#include "engine/net/NetworkServer.h"

namespace qs {

RemoteCallBase::RemoteCallBase(NetworkComponent& owner, CallKind kind, const char* name, Run run,
                               std::optional<CallLimit> limit)
    : owner_(owner), name_(name), kind_(kind), id_(WireId(name)), run_(run), limit_(limit) {
    // The component keeps this address, so the call must stay where it was built.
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
    } else if (kind_ != CallKind::Command || Admits(reader.Rest().size())) {
        // A command is measured by its unread bytes, so a refused one is dropped before its
        // arguments are decoded.
        run_(*this, reader);
    }
}

bool RemoteCallBase::Admits(std::size_t bytes) {
    if (!limit_) return true;
    const double now = Time::UnscaledNow();
    // With CallLimit(64, 1, 10), ten calls in one moment bring spent_ to 10 and the eleventh is
    // refused, as 11 > 10; a second later it is 9 and one more passes. lastCounted_ moves on
    // refusals too, so no time is credited twice.
    spent_ = std::max(0.0, spent_ - (now - std::exchange(lastCounted_, now)) * limit_->perSecond);
    const bool tooLarge = bytes > limit_->bytes;
    const bool tooSoon = spent_ + 1 > limit_->burst;
    if (!tooLarge && !tooSoon) {
        spent_ += 1;
        refusing_ = false;
        return true;
    }
    if (!std::exchange(refusing_, true)) {
        const Connection* sender = owner_.OwnerConnection();
        Log::Warning("{} from connection {} was dropped: {}", name_, sender ? sender->Id() : 0,
                     tooLarge ? Format("its {} bytes are more than it may hold", bytes)
                              : std::string("it came faster than play sends it"));
    }
    return false;
}

}  // namespace qs
