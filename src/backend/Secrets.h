#pragma once

#include <filesystem>
#include <string>

#include "engine/core/Settings.h"
#include "engine/web/Signature.h"

namespace qs {

/// Each comes from its setting, or else from a file in secrets/ that is made at the first start.
struct Secrets {
    Secrets(const Settings& settings, const std::filesystem::path& var);

    std::string serverKey;
    std::string sessionKey;
    Signer photoSigner;
};

/// Takes as long however much of the two agrees.
bool SecretsEqual(std::string_view a, std::string_view b);

}  // namespace qs
