#pragma once

#include <filesystem>

#include "engine/device/Storage.h"
#include "engine/device/WorkQueue.h"

namespace qs {

/// Storage in a folder that only its owner may enter. Throws a StartupError when that cannot be written.
class FolderStorage : public Storage {
public:
    explicit FolderStorage(std::filesystem::path folder);

    std::string DeviceId() const override { return deviceId_; }
    void SaveFile(const std::string& name, std::string bytes) override;
    void DeleteFile(const std::string& name) override;
    const std::map<std::string, std::string>& AllPreferences() const override { return preferences_; }
    void StorePreferences(std::map<std::string, std::string> values) override;

    std::filesystem::path PathOf(const std::string& name) const;

    /// Runs `work` on a worker once every write so far is on the disk.
    void AfterWrites(std::function<void()> work) { disk_.Run(std::move(work)); }

private:
    void LoadDeviceId();
    void LoadPreferences();

    std::filesystem::path folder_;
    std::string deviceId_;
    std::map<std::string, std::string> preferences_;
    WorkQueue disk_;
};

}  // namespace qs
