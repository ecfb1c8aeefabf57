/*
 * Splits, resolves and escapes web addresses. Url::Parse cuts the text by hand and leaves its
 * pieces escaped, while ResolveUrl leaves relative links to libcurl and passes the outcome through
 * the same parser, so both accept the same schemes.
 */
#include "engine/web/Url.h"

#include <algorithm>
#include <charconv>
#include <memory>

#include <curl/curl.h>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"

namespace qs {

std::optional<Url> Url::Parse(std::string_view text) {
    // Taken as unsigned, the bytes of UTF-8 letters lie above 0x7F and are let through; as signed
    // ones they would count as control characters.
    if (std::ranges::any_of(text, [](unsigned char c) { return c <= ' ' || c == 0x7F; })) return {};
    const std::size_t schemeEnd = text.find("://");
    Url url{.scheme = ToLower(text.substr(0, schemeEnd))};
    if (schemeEnd == text.npos || (url.scheme != "http" && url.scheme != "https")) return {};

    text = text.substr(schemeEnd + 3);
    text = text.substr(0, text.find('#'));
    if (const std::size_t mark = text.find('?'); mark != text.npos) {
        url.query = text.substr(mark + 1);
        text = text.substr(0, mark);
    }
    const std::size_t slash = text.find('/');
    url.host = text.substr(0, slash);
    url.path = slash == text.npos ? "/" : text.substr(slash);
    if (url.host.empty()) return {};
    return url;
}

bool Url::IsLoopback() const {
    const std::string name = ToLower(host.substr(0, host.find(':')));
    return name == "localhost" || name == "127.0.0.1" || host.starts_with("[::1]");
}

std::string ResolveUrl(const std::string& base, const std::string& link) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> url(curl_url(), curl_url_cleanup);
    char* text = nullptr;
    if (link.empty() || curl_url_set(url.get(), CURLUPART_URL, base.c_str(), 0) != CURLUE_OK ||
        curl_url_set(url.get(), CURLUPART_URL, link.c_str(), 0) != CURLUE_OK ||
        curl_url_get(url.get(), CURLUPART_URL, &text, 0) != CURLUE_OK) {
        return {};
    }
    const std::string resolved = text;
    curl_free(text);
    // libcurl also accepts schemes such as ftp, which this turns into an empty answer.
    return IsWebUrl(resolved) ? resolved : "";
}

std::string UrlEscape(std::string_view text, std::string_view keep) {
    std::string escaped;
    for (const char c : text) {
        const bool alphanumeric = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        if (alphanumeric || Contains("-._~", {&c, 1}) || Contains(keep, {&c, 1})) {
            escaped += c;
        } else {
            // Works byte by byte, so a letter of two UTF-8 bytes gives two escapes, as é gives
            // "%C3%A9".
            escaped += Format("%{:02X}", static_cast<unsigned char>(c));
        }
    }
    return escaped;
}

std::string UrlUnescape(std::string_view text) {
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char* digits = text.data() + i + 1;
        unsigned char byte = 0;
        // Both digits must be present and hexadecimal, or the percent sign stays as text: "%41%zz"
        // becomes "A%zz". A plus sign is not turned into a space.
        if (text[i] == '%' && i + 2 < text.size() &&
            std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2) {
            plain += char(byte);
            i += 2;
        } else {
            plain += text[i];
        }
    }
    return plain;
}

}  // namespace qs
