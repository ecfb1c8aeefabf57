#pragma once

#include <filesystem>
#include <string>

namespace qs {

/// What the backend says to one request.
struct Answer {
    int status = 200;
    std::string body;
    std::string contentType = "text/plain; charset=utf-8";
    std::filesystem::path file;  ///< When set, the body is this file, which may be asked for in ranges.
};

}  // namespace qs
