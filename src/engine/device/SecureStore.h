#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/core/Callback.h"

namespace qs {

/// Secrets that this device keeps encrypted. Operations take effect in the order they were asked for.
class SecureStore {
public:
    /// Nothing when there is none, or it cannot be read.
    using Secret = std::optional<std::string>;

    /// The peer's own, or else its QuietSecureStore.
    static SecureStore& Get();

    virtual ~SecureStore() = default;

    /// May answer at once, or much later when the user has to unlock a keyring.
    virtual void Read(const std::string& key, Callback<Secret> done) = 0;
    virtual void Write(const std::string& key, const std::string& secret) = 0;
    virtual void Remove(const std::string& key) = 0;
};

struct QuietSecureStore : SecureStore {
    void Read(const std::string& key, Callback<Secret> done) override {
        done(secrets.contains(key) ? Secret(secrets.at(key)) : std::nullopt);
    }
    void Write(const std::string& key, const std::string& secret) override { secrets[key] = secret; }
    void Remove(const std::string& key) override { secrets.erase(key); }

    std::map<std::string, std::string> secrets;
};

}  // namespace qs
