#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace qs {

/// The pieces of a web address, still escaped.
struct Url {
    std::string scheme;  ///< "http" or "https".
    std::string host;    ///< With its port, when it names one.
    std::string path;    ///< Begins with a slash.
    std::string query;   ///< Without the question mark.

    /// Nothing unless it is http or https, has a host, and holds no space or control character.
    static std::optional<Url> Parse(std::string_view text);

    bool IsLoopback() const;
};

/// The test that every address passes before it is fetched, played or opened.
inline bool IsWebUrl(std::string_view text) { return Url::Parse(text).has_value(); }

/// Where a link on the page at `base` leads; empty when that is no web address.
std::string ResolveUrl(const std::string& base, const std::string& link);

/// Percent-encodes all but letters, digits, "-._~" and the characters in `keep`.
std::string UrlEscape(std::string_view text, std::string_view keep = {});
std::string UrlUnescape(std::string_view text);

}  // namespace qs
