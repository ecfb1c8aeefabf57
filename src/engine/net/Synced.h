#pragma once

#include "engine/core/Event.h"
#include "engine/net/Wire.h"

namespace qs {

class SyncedBase {
public:
    SyncedBase(const SyncedBase&) = delete;

protected:
    SyncedBase(NetworkComponent& owner, bool isList);
    ~SyncedBase() = default;

    void MarkChanged();
    bool OwnerHasAuthority() const;

private:
    friend class NetworkComponent;

    virtual void WriteFull(Writer& writer) const = 0;
    virtual void ReadFull(Reader& reader) = 0;
    virtual void WriteChanges(Writer& writer) { WriteFull(writer); }
    virtual void ReadChanges(Reader& reader) { ReadFull(reader); }

    NetworkComponent& owner_;
    bool changed_ = false;
};

/// A field that the server keeps equal on every client: `Synced<int> numPlayers{*this};`. A new value leaves
/// at the end of the frame, and only if it differs; a Shared record differs by identity, not by content.
template <class T>
class Synced final : public SyncedBase {
public:
    explicit Synced(NetworkComponent& owner, T initial = {})
        : SyncedBase(owner, false), value_(std::move(initial)) {}

    /// On a client, when the server's value has replaced a different one.
    Event<> OnReceived;

    /// What clients get in place of the value, when it holds something private.
    T (*publicView)(const T&) = nullptr;

    /// The owning client keeps its own value, which may be newer than the server's echo of it.
    bool ownerKeepsOwn = false;

    const T& Get() const { return value_; }
    operator const T&() const { return value_; }
    decltype(auto) operator->() const {
        if constexpr (SharedRecord<T>) {
            return Get();
        } else {
            return &value_;
        }
    }

    Synced& operator=(T value) {
        if (Store(std::move(value))) MarkChanged();
        return *this;
    }

private:
    bool Store(T value) { return !(std::exchange(value_, std::move(value)) == value_); }

    void WriteFull(Writer& writer) const override {
        GeneratedNetworkCode::Write(writer, publicView ? publicView(value_) : value_);
    }

    void ReadFull(Reader& reader) override {
        T value = GeneratedNetworkCode::Read<T>(reader);
        if (ownerKeepsOwn && OwnerHasAuthority()) return;
        if (Store(std::move(value))) OnReceived.Raise();
    }

    T value_;
};

/// A list that the server keeps equal on every client, sending only what was added since it was last cleared.
template <class T>
class SyncedList final : public SyncedBase {
public:
    explicit SyncedList(NetworkComponent& owner) : SyncedBase(owner, true) {}

    const std::vector<T>& Get() const { return items_; }

    void Add(T item) {
        items_.push_back(std::move(item));
        MarkChanged();
    }

    void Clear() {
        items_.clear();
        sentCount_ = 0;
        MarkChanged();
    }

private:
    void WriteFull(Writer& writer) const override { GeneratedNetworkCode::Write(writer, items_); }
    void ReadFull(Reader& reader) override { items_ = GeneratedNetworkCode::Read<std::vector<T>>(reader); }

    // A change is the number of items to keep, then the items that follow them.
    void WriteChanges(Writer& writer) override {
        writer.PutCompact(sentCount_);
        GeneratedNetworkCode::Write(writer, std::vector<T>(items_.begin() + sentCount_, items_.end()));
        sentCount_ = std::uint32_t(items_.size());
    }

    void ReadChanges(Reader& reader) override {
        items_.resize(std::min<std::size_t>(reader.TakeCompact(), items_.size()));
        for (T& item : GeneratedNetworkCode::Read<std::vector<T>>(reader)) items_.push_back(std::move(item));
    }

    std::vector<T> items_;
    std::uint32_t sentCount_ = 0;
};

}  // namespace qs
