#pragma once

#include "engine/core/Record.h"
#include "engine/net/Bytes.h"

namespace qs {

class NetworkComponent;
class NetworkIdentity;

/// The writer and the reader of every type that travels, both derived from its QS_RECORD list.
///
/// Numbers are little-endian, an enumeration is as wide as its underlying type, a list is a 32-bit count (-1
/// for absent) and its items, a Shared record begins with a presence byte. A pointer to a NetworkIdentity or
/// a NetworkComponent travels as a reference, and arrives null when the receiver does not know the object.
struct GeneratedNetworkCode {
    template <class T>
    static void Write(Writer& writer, const T& value) {
        if constexpr (std::is_arithmetic_v<T>) {
            writer.Put(value);
        } else if constexpr (std::is_enum_v<T>) {
            writer.Put(std::underlying_type_t<T>(value));
        } else if constexpr (std::is_pointer_v<T>) {
            WriteReference(writer, value);
        } else if constexpr (TextValue<T>) {
            writer.PutText(value, IsAbsent(value));
        } else if constexpr (ListValue<T>) {
            writer.Put(IsAbsent(value) ? -1 : std::int32_t(value.size()));
            for (const auto& item : value) Write<typename T::value_type>(writer, item);
        } else if constexpr (SharedRecord<T>) {
            writer.Put(bool(value));
            if (value) Write(writer, *value);
        } else {
            static_assert(Record<T>, "list the type's fields with QS_RECORD");
            ForEachField(value, [&](const char*, const auto& field) { Write(writer, field); });
        }
    }

    template <class T>
    static T Read(Reader& reader) {
        if constexpr (std::same_as<T, bool>) {
            return reader.TakeBool();
        } else if constexpr (std::is_arithmetic_v<T>) {
            return reader.Take<T>();
        } else if constexpr (std::is_enum_v<T>) {
            return T(reader.Take<std::underlying_type_t<T>>());
        } else if constexpr (std::same_as<T, NetworkIdentity*>) {
            return ReadIdentity(reader);
        } else if constexpr (std::is_pointer_v<T>) {
            return dynamic_cast<T>(ReadComponent(reader));
        } else if constexpr (TextValue<T>) {
            std::string text;
            return reader.TakeText(text) ? T(std::move(text)) : T();
        } else if constexpr (ListValue<T>) {
            return ReadList<T>(reader);
        } else if constexpr (SharedRecord<T>) {
            if (!reader.TakeBool()) return {};
            return T::New(Read<std::remove_reference_t<decltype(*T())>>(reader));
        } else {
            T record{};
            ForEachField(record,
                         [&]<class Field>(const char*, Field& field) { field = Read<Field>(reader); });
            return record;
        }
    }

private:
    template <class T>
    static bool IsAbsent(const T& value) {
        if constexpr (requires { value.IsAbsent(); }) return value.IsAbsent();
        return false;
    }

    template <class List>
    static List ReadList(Reader& reader) {
        const auto count = reader.Take<std::int32_t>();
        if (count < 0) return {};
        if (std::size_t(count) > reader.Rest().size()) throw WireError("a list is longer than its message");
        std::vector<typename List::value_type> items;
        for (int i = 0; i < count; ++i) items.push_back(Read<typename List::value_type>(reader));
        return items;
    }

    static void WriteReference(Writer& writer, const NetworkIdentity* identity);
    static void WriteReference(Writer& writer, const NetworkComponent* component);
    static NetworkIdentity* ReadIdentity(Reader& reader);
    static NetworkComponent* ReadComponent(Reader& reader);
};

template <class... Values>
std::string ToWire(const Values&... values) {
    Writer writer;
    (GeneratedNetworkCode::Write(writer, values), ...);
    return writer.Bytes();
}

template <class T>
T FromWire(std::string_view bytes) {
    Reader reader(bytes);
    return GeneratedNetworkCode::Read<T>(reader);
}

}  // namespace qs
