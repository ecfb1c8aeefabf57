/*
 * Writes and reads a component's synchronised members, whole or as changes, and routes incoming
 * calls. Members register themselves as they are constructed, and their position is their only
 * name on the wire, so both sides must declare the same ones in the same order.
 */
#include "engine/net/NetworkComponent.h"

#include "engine/net/NetworkServer.h"

namespace qs {

void NetworkComponent::WriteFullState(Writer& writer) const {
    for (const auto* group : {&lists_, &fields_}) {
        for (const SyncedBase* member : *group) member->WriteFull(writer);
    }
}

void NetworkComponent::ReadFullState(Reader& reader) {
    for (const auto* group : {&lists_, &fields_}) {
        for (SyncedBase* member : *group) member->ReadFull(reader);
    }
}

bool NetworkComponent::WriteDelta(Writer& writer) {
    changed_ = false;
    bool wrote = false;
    for (const auto* group : {&lists_, &fields_}) {
        std::uint64_t mask = 0;
        // Bit i stands for member i, so changes to members 0 and 2 give a mask of 5. A group has
        // room for 64 members.
        for (std::size_t i = 0; i < group->size(); ++i) mask |= std::uint64_t((*group)[i]->changed_) << i;
        // Sent even when zero, since ReadDelta takes a mask for both groups.
        writer.Put(mask);
        for (SyncedBase* member : *group) {
            if (std::exchange(member->changed_, false)) member->WriteChanges(writer);
        }
        wrote |= mask != 0;
    }
    return wrote;
}

void NetworkComponent::ReadDelta(Reader& reader) {
    for (const auto* group : {&lists_, &fields_}) {
        const auto mask = reader.Take<std::uint64_t>();
        for (std::size_t i = 0; i < group->size(); ++i) {
            if (mask >> i & 1) (*group)[i]->ReadChanges(reader);
        }
    }
}

void NetworkComponent::ReceiveCall(Reader& reader) {
    const auto found = std::ranges::find(calls_, reader.Take<std::uint32_t>(), &RemoteCallBase::Id);
    if (found == calls_.end()) throw WireError("a call that its component does not have");
    (*found)->Receive(reader);
}

SyncedBase::SyncedBase(NetworkComponent& owner, bool isList) : owner_(owner) {
    (isList ? owner.lists_ : owner.fields_).push_back(this);
}

void SyncedBase::MarkChanged() {
    if (owner_.IsClient()) return;
    changed_ = true;
    // The component is reported once, until WriteDelta clears its flag.
    if (owner_.IsSpawned() && !std::exchange(owner_.changed_, true))
        Service<NetworkServer>().NoteChanged(owner_);
}

bool SyncedBase::OwnerHasAuthority() const { return owner_.HasAuthority(); }

}  // namespace qs
