#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qs {

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

/// The first header of that name in any letter case, or null.
const std::string* FindHeader(const HttpHeaders& headers, std::string_view name);

struct HttpRequest {
    std::string method = "GET";  ///< Only a GET follows redirects.
    std::string url;
    HttpHeaders headers;
    std::string body;
    float timeout = 30;               ///< Real seconds for the whole exchange.
    std::size_t sizeLimit = 8 << 20;  ///< Bytes; a longer answer fails.
};

struct HttpResponse {
    int status = 0;  ///< 0 when no complete answer came.
    std::string body;
    std::string networkError;  ///< Why none came.

    bool Succeeded() const { return status >= 200 && status < 300; }

    /// For the log: the network error, or "HTTP 404".
    std::string ErrorText() const;
};

/// One part of a multipart form; a file when it has a file name.
struct FormField {
    std::string name;
    std::string value;
    std::string fileName;
    std::string contentType;
};

/// A POST of the fields as multipart/form-data.
HttpRequest FormPost(std::string url, const std::vector<FormField>& fields);

}  // namespace qs
