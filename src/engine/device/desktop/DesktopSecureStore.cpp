#include "engine/device/desktop/DesktopSecureStore.h"

#include <array>
#include <condition_variable>
#include <thread>

#include <libsecret/secret.h>
#include <sodium.h>

#include "engine/core/Paths.h"
#include "engine/core/Random.h"
#include "engine/web/Url.h"

namespace qs {
namespace {

namespace fs = std::filesystem;
using Secret = SecureStore::Secret;

constexpr std::string_view inKeyring = "keyring";
const SecretSchema schema{
    "example.larkmoor.Quarrystone", SECRET_SCHEMA_NONE, {{"file", SECRET_SCHEMA_ATTRIBUTE_STRING}}};

/// Asked first, because without a bus the library would try to start one.
bool HasSessionBus() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    std::error_code ignored;
    return std::getenv("DBUS_SESSION_BUS_ADDRESS") ||
           (runtime && fs::exists(fs::path(runtime) / "bus", ignored));
}

/// Cancels a keyring call that gets no answer, yet leaves time to type the keyring's password.
class Deadline {
public:
    GCancellable* Get() const { return cancellable_.get(); }

private:
    std::unique_ptr<GCancellable, decltype(&g_object_unref)> cancellable_{g_cancellable_new(),
                                                                          g_object_unref};
    std::jthread watch_{[this](std::stop_token finished) {
        std::mutex mutex;
        std::unique_lock lock(mutex);
        std::condition_variable_any().wait_for(lock, finished, std::chrono::seconds(30),
                                               [] { return false; });
        if (!finished.stop_requested()) g_cancellable_cancel(Get());
    }};
};

bool StoreInKeyring(const fs::path& file, const std::string& secret) {
    return HasSessionBus() &&
           secret_password_store_sync(&schema, SECRET_COLLECTION_DEFAULT, "Quarrystone", secret.c_str(),
                                      Deadline().Get(), nullptr, "file", file.c_str(), nullptr);
}

Secret FindInKeyring(const fs::path& file) {
    if (!HasSessionBus()) return {};
    char* found =
        secret_password_lookup_sync(&schema, Deadline().Get(), nullptr, "file", file.c_str(), nullptr);
    if (!found) return {};
    std::string secret = found;
    secret_password_free(found);
    return secret;
}

unsigned char* Bytes(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }

/// From a random seed and the machine's ID, so that a copy of the home opens nothing on another machine.
std::array<unsigned char, crypto_secretbox_KEYBYTES> SealingKey(const fs::path& folder) {
    if (sodium_init() < 0) throw std::runtime_error("libsodium cannot start");
    const fs::path seedFile = folder / "seed";
    if (!fs::exists(seedFile)) WriteFile(seedFile, Random::SecureHex(32), true);
    std::string material = ReadFile(seedFile).value() + ReadFile("/etc/machine-id").value_or("");
    std::array<unsigned char, crypto_secretbox_KEYBYTES> key;
    crypto_generichash(key.data(), key.size(), Bytes(material), material.size(), nullptr, 0);
    return key;
}

constexpr std::size_t nonceSize = crypto_secretbox_NONCEBYTES;
constexpr std::size_t sealSize = nonceSize + crypto_secretbox_MACBYTES;

std::string Seal(std::string secret, const fs::path& folder) {
    const auto key = SealingKey(folder);
    std::string box(sealSize + secret.size(), '\0');
    randombytes_buf(box.data(), nonceSize);
    crypto_secretbox_easy(Bytes(box) + nonceSize, Bytes(secret), secret.size(), Bytes(box), key.data());
    return box;
}

Secret Unseal(std::string box, const fs::path& folder) {
    if (box.size() < sealSize) return {};
    std::string secret(box.size() - sealSize, '\0');
    const int failed = crypto_secretbox_open_easy(
        Bytes(secret), Bytes(box) + nonceSize, box.size() - nonceSize, Bytes(box), SealingKey(folder).data());
    return failed ? std::nullopt : Secret(secret);
}

}  // namespace

DesktopSecureStore::DesktopSecureStore(const fs::path& home)
    : folder_(fs::weakly_canonical(home) / "secrets") {}

fs::path DesktopSecureStore::PathOf(const std::string& key) const {
    return folder_ / (UrlEscape(key) + ".secret");
}

void DesktopSecureStore::Read(const std::string& key, Callback<Secret> done) {
    const auto secret = std::make_shared<Secret>();
    const auto read = [secret, file = PathOf(key)] {
        const std::string stored = ReadFile(file).value_or("");
        *secret = stored == inKeyring ? FindInKeyring(file) : Unseal(stored, file.parent_path());
    };
    queue_.Run(read, {done.Life(), [done, secret] { done(*secret); }});
}

void DesktopSecureStore::Write(const std::string& key, const std::string& secret) {
    queue_.Run([secret, file = PathOf(key)] {
        WriteFile(file,
                  StoreInKeyring(file, secret) ? std::string(inKeyring) : Seal(secret, file.parent_path()),
                  true);
    });
}

void DesktopSecureStore::Remove(const std::string& key) {
    queue_.Run([file = PathOf(key)] {
        const bool wasInKeyring = ReadFile(file) == inKeyring;
        fs::remove(file);
        if (wasInKeyring && HasSessionBus())
            secret_password_clear_sync(&schema, Deadline().Get(), nullptr, "file", file.c_str(), nullptr);
    });
}

}  // namespace qs
