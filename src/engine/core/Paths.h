#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace qs {

namespace Paths {

/// The folder above the program's bin/.
std::filesystem::path Install();

/// What is authored as data.
std::filesystem::path Content();

/// What the build synthesises: sounds, videos, the decorations package.
std::filesystem::path Generated();

/// A host's database, secrets and logs: QUARRYSTONE_VAR, or var/ beside the build folder.
std::filesystem::path Var();

}  // namespace Paths

std::optional<std::string> ReadFile(const std::filesystem::path& path);

/// Makes the folders, and replaces the file in one step so that a crash never leaves half of it.
/// Only its owner may read a secret one. Throws when it cannot.
void WriteFile(const std::filesystem::path& path, std::string_view bytes, bool secret = false);

}  // namespace qs
