#include "engine/device/FolderStorage.h"

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Strings.h"

namespace qs {

namespace fs = std::filesystem;

constexpr const char* preferencesFile = "preferences.json";

FolderStorage::FolderStorage(fs::path folder) : folder_(fs::absolute(folder)) {
    try {
        if (fs::create_directories(folder_)) fs::permissions(folder_, fs::perms::owner_all);
        LoadDeviceId();
    } catch (const std::system_error& error) {
        throw StartupError(Format("Cannot keep data in {}: {}.", folder_.string(), error.code().message()));
    }
    LoadPreferences();
}

void FolderStorage::LoadDeviceId() {
    const fs::path path = folder_ / "device-id";
    const std::optional<std::string> stored = ReadFile(path);
    // A new ID over one that is merely unreadable would lose the account for good.
    if (!stored && fs::exists(path)) throw StartupError(Format("Cannot read {}.", path.string()));
    deviceId_ = Trim(stored.value_or(""));
    if (!deviceId_.empty()) return;
    deviceId_ = Random::SecureHex(16);
    WriteFile(path, deviceId_, true);
}

void FolderStorage::LoadPreferences() {
    try {
        const Json stored = Json::Parse(ReadFile(folder_ / preferencesFile).value_or("{}"), preferencesFile);
        for (const std::string& key : stored.Keys()) preferences_[key] = stored[key].AsText();
    } catch (const JsonError&) {
        Log::Warning("{} is damaged; starting without it.", (folder_ / preferencesFile).string());
    }
}

fs::path FolderStorage::PathOf(const std::string& name) const {
    return folder_ / "files" / fs::path(name).filename();
}

void FolderStorage::SaveFile(const std::string& name, std::string bytes) {
    disk_.Run([path = PathOf(name), bytes = std::move(bytes)] { WriteFile(path, bytes); });
}

void FolderStorage::DeleteFile(const std::string& name) {
    disk_.Run([path = PathOf(name)] { fs::remove(path); });
}

void FolderStorage::StorePreferences(std::map<std::string, std::string> values) {
    preferences_ = std::move(values);
    Json json = Json::Object();
    for (const auto& [key, value] : preferences_) json.Set(key, value);
    disk_.Run([path = folder_ / preferencesFile, text = json.ToText()] { WriteFile(path, text, true); });
}

}  // namespace qs
