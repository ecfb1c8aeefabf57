#pragma once

#include <functional>
#include <string>

#include "engine/core/RecordJson.h"

namespace qs {

/// Hands a JSON file of content/ to `read`. A missing file, or a JsonError on the way, becomes a StartupError
/// that names the file, the entry and the reason: report a fault of your own with `entry.Fail("...")`.
void ReadCatalogue(const std::string& fileName, const std::function<void(const Json&)>& read);

/// Fails on a key that is not among those given, which is nearly always a misspelt one.
void RequireKnownKeys(const Json& entry, const std::vector<std::string>& keys);

/// FromJson for an authored record, whose keys must all be fields.
template <Record T>
T ReadEntry(const Json& entry) {
    T record{};
    std::vector<std::string> keys;
    ForEachField(record, [&](const char* name, auto&) { keys.emplace_back(name); });
    RequireKnownKeys(entry, keys);
    ReadJson(entry, record);
    return record;
}

}  // namespace qs
