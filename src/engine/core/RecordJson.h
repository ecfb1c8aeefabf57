#pragma once

#include "engine/core/Json.h"
#include "engine/core/Record.h"

namespace qs {

/// Every field is written, in order. Enumerations are numbers; what is absent is written as if it were new.
template <class T>
Json ToJson(const T& value) {
    if constexpr (std::is_enum_v<T>) {
        return int(value);
    } else if constexpr (SharedRecord<T>) {
        return ToJson(*(value ? value : T::New()));
    } else if constexpr (ListValue<T>) {
        Json list = Json::Array();
        for (const auto& item : value) list.Push(ToJson<typename T::value_type>(item));
        return list;
    } else if constexpr (Record<T>) {
        Json object = Json::Object();
        ForEachField(value, [&](const char* name, const auto& field) { object.Set(name, ToJson(field)); });
        return object;
    } else {
        return Json(value);
    }
}

namespace detail {

template <class Enum>
Enum EnumFromJson(const Json& json) {
    if constexpr (boost::describe::has_describe_enumerators<Enum>::value) {
        if (json.IsText()) {
            if (const auto named = EnumFromName<Enum>(json.AsText())) return *named;
            json.Fail("there is no choice named '" + json.AsText() + "'");
        }
    }
    return Enum(json.AsInt());
}

}  // namespace detail

/// A missing key leaves its field as it is, except that nested records and lists come into being; unknown
/// keys are ignored. An enumeration listed with QS_ENUM may be given by name. Throws JsonError.
template <class T>
void ReadJson(const Json& json, T& value) {
    if constexpr (SharedRecord<T>) {
        if (!value) value = T::New();
        ReadJson(json, *value);
    } else if constexpr (ListValue<T>) {
        std::vector<typename T::value_type> items = value;
        if (!json.IsNull()) {
            items.clear();
            for (const Json& itemJson : json.Items()) {
                typename T::value_type item{};
                ReadJson(itemJson, item);
                items.push_back(std::move(item));
            }
        }
        value = std::move(items);
    } else if constexpr (Record<T>) {
        ForEachField(value, [&](const char* name, auto& field) {
            ReadJson(json.IsNull() ? json : json[name], field);
        });
    } else if (json.IsNull()) {
        return;
    } else if constexpr (std::same_as<T, Json>) {
        value = json;
    } else if constexpr (std::is_enum_v<T>) {
        value = detail::EnumFromJson<T>(json);
    } else if constexpr (std::same_as<T, bool>) {
        value = json.AsBool();
    } else if constexpr (std::same_as<T, int>) {
        value = json.AsInt();
    } else if constexpr (std::same_as<T, float>) {
        value = json.AsFloat();
    } else {
        value = json.AsText();
    }
}

template <class T>
T FromJson(const Json& json);

/// As ReadJson, but what does not read is passed over rather than thrown: a field keeps its value, and a list
/// leaves the item out. The reason for each, with its place, is added to `unread`.
template <class T>
void SalvageJson(const Json& json, T& value, std::vector<std::string>& unread) {
    try {
        if constexpr (SharedRecord<T>) {
            if (!value) value = T::New();
            SalvageJson(json, *value, unread);
        } else if constexpr (Record<T>) {
            if (!json.IsNull()) json.Keys();  // Throws about a value that is not an object.
            ForEachField(value, [&](const char* name, auto& field) {
                SalvageJson(json.IsNull() ? json : json[name], field, unread);
            });
        } else if constexpr (ListValue<T>) {
            if (json.IsNull()) return;
            std::vector<typename T::value_type> items;
            for (const Json& itemJson : json.Items()) {
                try {
                    items.push_back(FromJson<typename T::value_type>(itemJson));
                } catch (const JsonError& error) {
                    unread.emplace_back(error.what());
                }
            }
            value = std::move(items);
        } else {
            ReadJson(json, value);
        }
    } catch (const JsonError& error) {
        unread.emplace_back(error.what());
    }
}

template <class T>
T FromJson(const Json& json) {
    T value{};
    ReadJson(json, value);
    return value;
}

}  // namespace qs
