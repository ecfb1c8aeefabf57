#pragma once

#include <cstdint>
#include <filesystem>

#include "engine/navigation/NavBake.h"

/// Stores baked tiles under a key made from all that went into them, so that stale ones are never used.
namespace qs::NavCache {

std::uint64_t KeyOf(const NavGeometry& geometry, const NavSettings& settings);

/// Nothing when the file is missing, damaged or holds another key.
std::optional<NavTiles> Read(const std::filesystem::path& file, std::uint64_t key);

/// Several processes may write at once. A file that cannot be written costs only a warning.
void Write(const std::filesystem::path& file, std::uint64_t key, const NavTiles& tiles);

}  // namespace qs::NavCache
