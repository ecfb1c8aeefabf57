/*
 * Signs requests with AWS Signature Version 4 and checks received ones, and builds the addresses
 * of objects in a bucket. Signing and checking both go through Authorization, which reduces a
 * request to one canonical text and signs its hash; a check recomputes the whole header from the
 * names the sender listed and compares the two. Any change to the canonical form therefore alters
 * both sides at once, and must still agree with the services that read it.
 */
#include "engine/web/Signature.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <set>

#include <sodium.h>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/web/Url.h"

namespace qs {
namespace {

constexpr std::string_view algorithm = "AWS4-HMAC-SHA256";
constexpr const char* stampPattern = "%Y%m%dT%H%M%SZ";
constexpr const char* dateHeader = "X-Amz-Date";
constexpr const char* hashHeader = "X-Amz-Content-SHA256";
constexpr double longestSkew = 15 * 60;  // Seconds.

using Names = std::set<std::string>;

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

// Iterating as unsigned char keeps bytes over 0x7F from turning negative before they are
// formatted.
std::string Hex(std::string_view bytes) {
    std::string hex;
    for (const unsigned char byte : bytes) hex += Format("{:02x}", byte);
    return hex;
}

// Gives the raw 32 bytes, not hexadecimal, since each digest serves as the key of the next step.
// The init, update and final calls are used because they take a key of any length.
std::string Hmac(std::string_view key, std::string_view message) {
    std::string digest(crypto_auth_hmacsha256_BYTES, '\0');
    crypto_auth_hmacsha256_state state;
    crypto_auth_hmacsha256_init(&state, Bytes(key), key.size());
    crypto_auth_hmacsha256_update(&state, Bytes(message), message.size());
    crypto_auth_hmacsha256_final(&state, reinterpret_cast<unsigned char*>(digest.data()));
    return digest;
}

Url ParseOrThrow(std::string_view text) {
    if (auto url = Url::Parse(text)) return *url;
    throw std::invalid_argument(Format("'{}' is no http or https address", text));
}

// Unescaping and escaping again gives one spelling for equal queries, so "%7e" and "~" both end as
// "~". A parameter without a value still gets its equals sign: "b=2&a" becomes "a=&b=2".
std::string CanonicalQuery(std::string_view query) {
    std::vector<std::pair<std::string, std::string>> parameters;
    for (const std::string& parameter : Split(query, '&')) {
        if (parameter.empty()) continue;
        const std::size_t equals = parameter.find('=');
        const std::string value = equals == parameter.npos ? "" : parameter.substr(equals + 1);
        parameters.emplace_back(UrlEscape(UrlUnescape(parameter.substr(0, equals))),
                                UrlEscape(UrlUnescape(value)));
    }
    // Sorted after escaping, by name and then by value, because the order is that of the escaped
    // bytes.
    std::ranges::sort(parameters);
    std::vector<std::string> pieces;
    for (const auto& [name, value] : parameters) pieces.push_back(name + "=" + value);
    return JoinWith(pieces, "&");
}

// The set supplies the names in sorted order, and they must be in lower case to match. Runs of
// spaces shrink to one and repeated headers join with commas: "X: a   b" and "X: c" give "x:a
// b,c".
std::string CanonicalHeaders(const HttpHeaders& headers, const Names& names) {
    std::string lines;
    for (const std::string& name : names) {
        std::vector<std::string> values;
        for (const auto& [key, value] : headers) {
            if (ToLower(key) != name) continue;
            std::vector<std::string> words = Split(Trim(value), ' ');
            std::erase(words, "");
            values.push_back(JoinWith(words, " "));
        }
        lines += name + ":" + JoinWith(values, ",") + "\n";
    }
    return lines;
}

/// The request must carry the date and hash headers.
std::string Authorization(const HttpRequest& request, const Url& url, const Names& names,
                          const Signer& signer) {
    // Both callers see to these headers first: SignRequest adds them, and FindSignatureFault
    // returns early without them.
    const std::string& stamp = *FindHeader(request.headers, dateHeader);
    const std::string signedNames = JoinWith({names.begin(), names.end()}, ";");
    // The header block already ends in a line break, so joining leaves the blank line that the
    // format wants before the signed names.
    const std::string canonical = JoinWith(
        {request.method, UrlEscape(UrlUnescape(url.path), "/"), CanonicalQuery(url.query),
         CanonicalHeaders(request.headers, names), signedNames, *FindHeader(request.headers, hashHeader)},
        "\n");

    // The first eight characters of the stamp are its year, month and day. The same four steps, in
    // this order, derive the key and spell the scope.
    const std::vector<std::string> steps{stamp.substr(0, 8), signer.region, signer.service, "aws4_request"};
    std::string key = "AWS4" + signer.secretKey;
    for (const std::string& step : steps) key = Hmac(key, step);

    const std::string scope = JoinWith(steps, "/");
    const std::string summary = Format("{}\n{}\n{}\n{}", algorithm, stamp, scope, Sha256Hex(canonical));
    return Format("{} Credential={}/{}, SignedHeaders={}, Signature={}", algorithm, signer.accessKey, scope,
                  signedNames, Hex(Hmac(key, summary)));
}

// From "SignedHeaders=host;x-amz-date, Signature=..." it takes host and x-amz-date. Without the
// label the set is empty, and the check for host then refuses the request.
Names SignedNames(std::string_view authorization) {
    constexpr std::string_view label = "SignedHeaders=";
    const std::size_t start = authorization.find(label);
    if (start == authorization.npos) return {};
    const auto names = Split(Split(authorization.substr(start + label.size()), ',').front(), ';');
    return {names.begin(), names.end()};
}

/// In constant time. Signers differ in the spaces after their commas.
bool SameAuthorization(std::string given, std::string expected) {
    std::erase(given, ' ');
    std::erase(expected, ' ');
    // The sizes are compared first because sodium_memcmp reads the same number of bytes from both.
    return given.size() == expected.size() && sodium_memcmp(given.data(), expected.data(), given.size()) == 0;
}

}  // namespace

std::string Sha256Hex(std::string_view bytes) {
    std::string digest(crypto_hash_sha256_BYTES, '\0');
    crypto_hash_sha256(reinterpret_cast<unsigned char*>(digest.data()), Bytes(bytes), bytes.size());
    return Hex(digest);
}

// The date and the host are appended without a look for earlier ones, so pass a request that has
// neither.
void SignRequest(HttpRequest& request, const Signer& signer, DateTime utcNow) {
    const Url url = ParseOrThrow(request.url);
    // A hash that the caller put in is kept and signed as it stands.
    if (!FindHeader(request.headers, hashHeader))
        request.headers.emplace_back(hashHeader, Sha256Hex(request.body));
    request.headers.emplace_back(dateHeader, utcNow.ToText(stampPattern));
    request.headers.emplace_back("Host", url.host);

    Names names;
    // Collected once the other headers are in and before Authorization is added, which cannot sign
    // itself.
    for (const auto& header : request.headers) names.insert(ToLower(header.first));
    request.headers.emplace_back("Authorization", Authorization(request, url, names, signer));
}

std::optional<std::string> FindSignatureFault(const HttpRequest& request, const Signer& signer,
                                              DateTime utcNow) {
    const std::string* given = FindHeader(request.headers, "Authorization");
    const std::string* stamp = FindHeader(request.headers, dateHeader);
    const std::string* bodyHash = FindHeader(request.headers, hashHeader);
    if (!given || !stamp || !bodyHash) return "The request is not signed.";

    const Names names = SignedNames(*given);
    if (!names.contains("host")) return "The host is not signed.";
    // A header of this family can change what the request means, so none may arrive outside the
    // signature. This also forces the date and the body hash to be signed.
    for (const auto& header : request.headers) {
        const std::string name = ToLower(header.first);
        if (name.starts_with("x-amz-") && !names.contains(name)) return "An x-amz header is not signed.";
    }

    // The made-up host only satisfies Url::Parse. Authorization uses just the path and query from
    // it; the host that was signed comes from the Host header.
    const auto url = Url::Parse(request.url.starts_with('/') ? "http://host" + request.url : request.url);
    // An empty secret key matches nothing, so a signer that was never configured refuses every
    // request.
    if (!url || signer.secretKey.empty() ||
        !SameAuthorization(*given, Authorization(request, *url, names, signer)))
        return "The signature does not match.";

    const std::optional<DateTime> signedAt = DateTime::Parse(*stamp, stampPattern);
    // The limit holds both ways, for clocks ahead as well as behind; exactly 900 seconds still
    // passes.
    if (!signedAt || std::abs(utcNow - *signedAt) > longestSkew)
        return "The request's time is too far from ours.";
    // The signature covers only the hash header, so this comparison is what ties the body to it.
    if (*bodyHash != Sha256Hex(request.body)) return "The body does not match its hash.";
    return {};
}

std::string BucketObjectUrl(std::string_view endpoint, BucketAddressing addressing, std::string_view bucket,
                            std::string_view key) {
    const Url url = ParseOrThrow(endpoint);
    // An endpoint may have a path of its own: "/base" becomes "/base/", and the bucket or key
    // follows it. Slashes in the key stay, so "a b/c" ends as "a%20b/c".
    const std::string folder = url.path.ends_with('/') ? url.path : url.path + "/";
    if (addressing == BucketAddressing::Path)
        return Format("{}://{}{}{}/{}", url.scheme, url.host, folder, UrlEscape(bucket), UrlEscape(key, "/"));
    return Format("{}://{}.{}{}{}", url.scheme, UrlEscape(bucket), url.host, folder, UrlEscape(key, "/"));
}

}  // namespace qs
