#pragma once

#include <string>

/// Small values that this device remembers, in plain text. Secrets belong in the SecureStore.
namespace qs::Preferences {

bool Has(const std::string& key);
std::string Text(const std::string& key, const std::string& fallback = {});
int Int(const std::string& key, int fallback = 0);

void SetText(const std::string& key, const std::string& value);
void SetInt(const std::string& key, int value);
void Remove(const std::string& key);

}  // namespace qs::Preferences
