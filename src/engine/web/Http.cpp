/*
 * Looks up headers, words a failure for the log, and builds multipart form posts as ordinary
 * HttpRequest values that Fetch can send.
 */
#include "engine/web/Http.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"

namespace qs {
namespace {

/// As browsers write a name, so that it cannot end its quotes or its line.
std::string Quoted(std::string_view name) {
    // A percent sign stays as it is: a"b becomes a%22b, and so does a literal a%22b.
    return '"' + ReplaceAll(ReplaceAll(ReplaceAll(name, "\"", "%22"), "\r", "%0D"), "\n", "%0A") + '"';
}

}  // namespace

const std::string* FindHeader(const HttpHeaders& headers, std::string_view name) {
    const std::string wanted = ToLower(name);
    for (const auto& [key, value] : headers) {
        // The pointer leads into the caller's list, so adding headers may leave it dangling.
        if (ToLower(key) == wanted) return &value;
    }
    return nullptr;
}

std::string HttpResponse::ErrorText() const { return status == 0 ? networkError : Format("HTTP {}", status); }

HttpRequest FormPost(std::string url, const std::vector<FormField>& fields) {
    // Values go in unescaped, so the parts stay separable only while no value contains the
    // boundary; a random one makes a clash practically impossible.
    const std::string boundary = Random::SecureHex(16);
    std::string body;
    for (const FormField& field : fields) {
        body += Format("--{}\r\nContent-Disposition: form-data; name={}", boundary, Quoted(field.name));
        if (!field.fileName.empty()) body += "; filename=" + Quoted(field.fileName);
        if (!field.contentType.empty()) body += "\r\nContent-Type: " + field.contentType;
        // The blank line ends the part's headers. The last line break belongs to the delimiter
        // that follows, not to the value.
        body += "\r\n\r\n" + field.value + "\r\n";
    }
    body += Format("--{}--\r\n", boundary);
    return {.method = "POST",
            .url = std::move(url),
            .headers = {{"Content-Type", "multipart/form-data; boundary=" + boundary}},
            .body = std::move(body)};
}

}  // namespace qs
