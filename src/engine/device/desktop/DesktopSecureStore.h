#pragma once

#include <filesystem>

#include "engine/device/SecureStore.h"
#include "engine/device/WorkQueue.h"

namespace qs {

/// Keeps each secret in the desktop's keyring or, without one, in a sealed file that only its owner may read.
/// The file says which, so a visitor who has stored nothing is never asked to unlock a keyring.
class DesktopSecureStore : public SecureStore {
public:
    explicit DesktopSecureStore(const std::filesystem::path& home);

    void Read(const std::string& key, Callback<Secret> done) override;
    void Write(const std::string& key, const std::string& secret) override;
    void Remove(const std::string& key) override;

private:
    std::filesystem::path PathOf(const std::string& key) const;

    std::filesystem::path folder_;
    WorkQueue queue_;
};

}  // namespace qs
