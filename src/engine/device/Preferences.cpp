#include "engine/device/Preferences.h"

#include "engine/core/Strings.h"
#include "engine/device/Storage.h"

namespace qs {

bool Preferences::Has(const std::string& key) { return Storage::Get().AllPreferences().contains(key); }

std::string Preferences::Text(const std::string& key, const std::string& fallback) {
    return Has(key) ? Storage::Get().AllPreferences().at(key) : fallback;
}

int Preferences::Int(const std::string& key, int fallback) { return ParseInt(Text(key)).value_or(fallback); }

void Preferences::SetText(const std::string& key, const std::string& value) {
    if (Has(key) && Text(key) == value) return;
    auto values = Storage::Get().AllPreferences();
    values[key] = value;
    Storage::Get().StorePreferences(std::move(values));
}

void Preferences::SetInt(const std::string& key, int value) { SetText(key, std::to_string(value)); }

void Preferences::Remove(const std::string& key) {
    auto values = Storage::Get().AllPreferences();
    if (values.erase(key) > 0) Storage::Get().StorePreferences(std::move(values));
}

}  // namespace qs
