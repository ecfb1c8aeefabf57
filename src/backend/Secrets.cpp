/*
 * Settles the backend's keys once, in the constructor, through a lambda that stops at the first
 * source with any text. SecretsEqual then compares two such texts.
 */
#include "backend/Secrets.h"

#include <sodium.h>

#include "engine/core/Paths.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"

namespace qs {

Secrets::Secrets(const Settings& settings, const std::filesystem::path& var) {
    const auto keep = [&](const char* name, const std::string& chosen, const std::string& fresh) {
        if (!chosen.empty()) return chosen;
        const auto path = var / "secrets" / name;
        // A file that is missing, empty or blank counts as no key and is written anew.
        if (std::string stored = Trim(ReadFile(path).value_or("")); !stored.empty()) return stored;
        WriteFile(path, fresh, true);
        return fresh;
    };
    serverKey = keep("server-key", settings.Text("backend.server_key"), Random::SecureHex(32));
    // No setting is offered here, so this key comes from its file or is made.
    sessionKey = keep("session-key", "", Random::SecureHex(32));
    photoSigner.accessKey =
        keep("photos-access-key", settings.Text("photos.access_key"), ToUpper(Random::SecureHex(10)));
    photoSigner.secretKey =
        keep("photos-secret-key", settings.Text("photos.secret_key"), Random::SecureHex(20));
    photoSigner.region = settings.Text("photos.region");
}

bool SecretsEqual(std::string_view a, std::string_view b) {
    // The lengths must agree first, since sodium_memcmp reads a.size() bytes from both. An empty
    // secret matches nothing, not even another empty one.
    return a.size() == b.size() && !a.empty() && sodium_memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace qs
