#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/DateTime.h"
#include "engine/web/Http.h"

namespace qs {

/// Who signs a request with Signature Version 4, and for what. Never log one.
struct Signer {
    std::string accessKey;
    std::string secretKey;
    std::string region;
    std::string service = "s3";
};

/// In lower-case hexadecimal.
std::string Sha256Hex(std::string_view bytes);

/// Adds Host, X-Amz-Date and, unless it is there, X-Amz-Content-SHA256; then Authorization, which covers
/// every header. Throws when the request's address is no web address.
void SignRequest(HttpRequest& request, const Signer& signer, DateTime utcNow);

/// Why a received request must be refused: its signature, an age over 15 minutes, or its body's hash.
/// Nothing when it is good. Its `url` may be whole, or only the still-escaped path and query.
std::optional<std::string> FindSignatureFault(const HttpRequest& request, const Signer& signer,
                                              DateTime utcNow);

enum class BucketAddressing {
    VirtualHosted,  ///< https://bucket.endpoint/key
    Path,           ///< https://endpoint/bucket/key
};

/// `endpoint` is such as "https://s3.af-south-1.storage.example". Throws when it is no web address.
std::string BucketObjectUrl(std::string_view endpoint, BucketAddressing addressing, std::string_view bucket,
                            std::string_view key);

}  // namespace qs
