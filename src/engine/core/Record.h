#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <boost/describe.hpp>
#include <boost/mp11/algorithm.hpp>

#include "engine/core/Colour.h"
#include "engine/core/Errors.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector2.h"

/// Lists a struct's fields once, after the struct and in its namespace. Its JSON (RecordJson.h) and its wire
/// form (net/Wire.h) both follow this list, in this order.
#define QS_RECORD(Type, ...) BOOST_DESCRIBE_STRUCT(Type, (), (__VA_ARGS__))

/// Lists an enumeration's values, so that they have names in logs and in authored JSON.
#define QS_ENUM(Type, ...) BOOST_DESCRIBE_ENUM(Type, __VA_ARGS__)

namespace qs {

QS_RECORD(Vector2, x, y)
QS_RECORD(Vector3, x, y, z)
QS_RECORD(Quaternion, x, y, z, w)
QS_RECORD(Colour, r, g, b, a)
QS_RECORD(Pose, position, rotation)

/// A text or list that starts absent, which the wire tells apart from empty. Anywhere else it is just an
/// empty one; giving it any value makes it present.
template <class Base>
class Maybe : public Base {
public:
    Maybe() = default;

    template <class Value>
        requires std::constructible_from<Base, Value> && (!std::is_arithmetic_v<std::decay_t<Value>>) &&
                     (!std::same_as<std::decay_t<Value>, Maybe>)
    Maybe(Value&& value) : Base(std::forward<Value>(value)), given_(true) {}

    bool IsAbsent() const { return !given_ && Base::empty(); }

private:
    bool given_ = false;
};

using MaybeText = Maybe<std::string>;

template <class T>
using MaybeList = Maybe<std::vector<T>>;

/// A record that is shared by reference and may be absent. Copies point at the same record and compare by
/// identity. A peer may send an absent one anywhere, so using an absent one throws rather than crashes.
template <class T>
class Shared {
public:
    Shared() = default;
    Shared(std::nullptr_t) {}

    /// A new record: `Shared<DirectChat>::New()`, or `New(value)` for a shallow copy.
    template <class... Args>
    static Shared New(Args&&... args) {
        Shared shared;
        shared.record_ = std::make_shared<T>(std::forward<Args>(args)...);
        return shared;
    }

    explicit operator bool() const { return record_ != nullptr; }
    bool operator==(const Shared&) const = default;
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!record_) ThrowEmpty(__PRETTY_FUNCTION__);
        return record_.get();
    }

private:
    std::shared_ptr<T> record_;
};

template <class T>
concept Record = boost::describe::has_describe_members<T>::value;

template <class T>
concept SharedRecord = requires(const T& value) { []<class Target>(const Shared<Target>&) {}(value); };

template <class T>
concept ListValue = requires(const T& value) { []<class Item>(const std::vector<Item>&) {}(value); };

template <class T>
concept TextValue = std::derived_from<T, std::string>;

/// Calls `visit(name, field)` for each listed field in order.
template <class T, class Visit>
void ForEachField(T& record, Visit&& visit) {
    using Fields = boost::describe::describe_members<std::remove_const_t<T>, boost::describe::mod_public>;
    boost::mp11::mp_for_each<Fields>([&](auto field) { visit(field.name, record.*field.pointer); });
}

/// A copy that shares no record with the original.
template <class T>
T DeepCopy(const T& original) {
    T copy = original;
    if constexpr (SharedRecord<T>) {
        if (original) copy = T::New(DeepCopy(*original));
    } else if constexpr (ListValue<T>) {
        for (auto&& item : copy) item = DeepCopy<typename T::value_type>(item);
    } else if constexpr (Record<T>) {
        ForEachField(copy, [](const char*, auto& field) { field = DeepCopy(field); });
    }
    return copy;
}

/// The value's name, or its number when it has none.
template <class Enum>
std::string EnumName(Enum value) {
    const char* name = boost::describe::enum_to_string(value, nullptr);
    return name ? name : std::to_string(int(value));
}

template <class Enum>
std::optional<Enum> EnumFromName(const std::string& name) {
    Enum value{};
    if (!boost::describe::enum_from_string(name.c_str(), value)) return {};
    return value;
}

}  // namespace qs
