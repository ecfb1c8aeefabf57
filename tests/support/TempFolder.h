#pragma once

#include <filesystem>

#include "engine/core/Random.h"

namespace qs {

/// An empty folder that is removed with all it holds.
struct TempFolder {
    TempFolder() { std::filesystem::create_directories(path); }
    TempFolder(const TempFolder&) = delete;
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }

    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("qs-" + Random::SecureHex(6));
};

}  // namespace qs
