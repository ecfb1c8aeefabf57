/*
 * Derives a key from scenery and settings and keeps baked tiles in a file under it. Write puts the
 * key and a hash of the body ahead of the tiles; Read checks both before it uses any size, so a
 * mismatch gives nothing and the caller can bake anew.
 */
#include "engine/navigation/NavCache.h"

#include <cstring>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"

// The file: the key, a hash of the rest, then each tile after its size. Numbers are 64 bits.
namespace qs::NavCache {
namespace {

constexpr int bakeVersion = 1;  // Raise it when the same input bakes to different tiles.

// May differ between standard libraries; a file from elsewhere then just fails to match.
std::uint64_t Hash(std::string_view bytes) { return std::hash<std::string_view>()(bytes); }

template <class T>
void Append(std::string& bytes, const T* values, std::size_t count = 1) {
    // Copies raw memory, so T must hold no pointers or padding. An empty vector's data may be
    // null, hence the test.
    if (count > 0) bytes.append(reinterpret_cast<const char*>(values), count * sizeof(T));
}

std::optional<std::uint64_t> TakeNumber(std::string_view& bytes) {
    std::uint64_t number = 0;
    if (bytes.size() < sizeof number) return std::nullopt;
    std::memcpy(&number, bytes.data(), sizeof number);
    bytes.remove_prefix(sizeof number);
    return number;
}

}  // namespace

std::uint64_t KeyOf(const NavGeometry& geometry, const NavSettings& settings) {
    std::string bytes =
        Format("{} {} {} {} {} {} {}", bakeVersion, settings.agentRadius, settings.agentHeight,
               settings.maxStep, settings.maxSlopeDegrees, settings.cellSize, settings.cellHeight);
    // The layers are left out, as they act only through the corners and fillings they select.
    if (settings.area) Append(bytes, &*settings.area);
    Append(bytes, geometry.corners.data(), geometry.corners.size());
    Append(bytes, geometry.fillings.data(), geometry.fillings.size());
    return Hash(bytes);
}

std::optional<NavTiles> Read(const std::filesystem::path& file, std::uint64_t key) {
    const std::string content = ReadFile(file).value_or("");
    std::string_view rest = content;
    // An absent number never equals the key, so a missing or short file ends here.
    if (TakeNumber(rest) != key) return std::nullopt;
    const auto hash = TakeNumber(rest);
    if (hash != Hash(rest)) return std::nullopt;

    NavTiles tiles;
    while (const auto size = TakeNumber(rest)) {
        if (*size > rest.size()) return std::nullopt;
        tiles.emplace_back(rest.substr(0, *size));
        rest.remove_prefix(*size);
    }
    return tiles;
}

void Write(const std::filesystem::path& file, std::uint64_t key, const NavTiles& tiles) {
    std::string body;
    for (const std::string& tile : tiles) {
        const std::uint64_t size = tile.size();
        Append(body, &size);
        body += tile;
    }
    const std::uint64_t numbers[] = {key, Hash(body)};
    std::string head;
    Append(head, numbers, 2);
    try {
        WriteFile(file, head + body);
    } catch (const std::exception& error) {
        Log::Warning("The navigation cache was not stored: {}", error.what());
    }
}

}  // namespace qs::NavCache
