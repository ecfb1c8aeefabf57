#pragma once

#include <map>
#include <string>

#include "engine/core/Random.h"

namespace qs {

/// What the program keeps on this device from one start to the next. Reads come from memory, and writes
/// reach the disk beside the frame, in order.
class Storage {
public:
    /// The peer's own, or else its QuietStorage.
    static Storage& Get();

    virtual ~Storage() = default;

    /// Random, and the same at every start. It opens the device's account: treat it as a password.
    virtual std::string DeviceId() const = 0;

    /// Files of the persistent data folder. Any folders in `name` are ignored; a failure is logged.
    virtual void SaveFile(const std::string& name, std::string bytes) = 0;
    virtual void DeleteFile(const std::string& name) = 0;

    /// Use these through Preferences.
    virtual const std::map<std::string, std::string>& AllPreferences() const = 0;
    virtual void StorePreferences(std::map<std::string, std::string> values) = 0;
};

/// Keeps everything in memory. Copy it into a new peer's to start the same device again.
struct QuietStorage : Storage {
    std::string DeviceId() const override { return deviceId; }
    void SaveFile(const std::string& name, std::string bytes) override { files[name] = std::move(bytes); }
    void DeleteFile(const std::string& name) override { files.erase(name); }
    const std::map<std::string, std::string>& AllPreferences() const override { return preferences; }
    void StorePreferences(std::map<std::string, std::string> values) override {
        preferences = std::move(values);
    }

    std::string deviceId = Random::SecureHex(16);
    std::map<std::string, std::string> files;
    std::map<std::string, std::string> preferences;
};

}  // namespace qs
