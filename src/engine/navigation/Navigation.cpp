/*
 * Loads baked tiles into Detour and answers searches on them. Bake must come first; without it
 * NearestPoint and FindPath return nothing. It takes the mesh from MeshFor, which looks in a map
 * shared by the process, then in the cache file, and bakes last. The mesh is shared, while each
 * Navigation has a query of its own, as a query holds working state.
 */
#include "engine/navigation/Navigation.h"

#include <map>
#include <mutex>

#include <recastnavigation/DetourNavMeshQuery.h>

#include "engine/navigation/NavCache.h"

namespace qs {
namespace {

constexpr int mostSearchNodes = 16384;
constexpr int longestPath = 1024;  // Polygons.
constexpr int mostPolygonsInTile = 1024;

/// Never changed once made, so every peer of the process can search it.
struct LoadedMesh {
    LoadedMesh(NavTiles baked, float tileSize) : tiles(std::move(baked)) {
        // The extra tile keeps the count above zero when nothing was walkable.
        const dtNavMeshParams grid{{0, 0, 0}, tileSize, tileSize, int(tiles.size()) + 1, mostPolygonsInTile};
        bool loaded = dtStatusSucceed(mesh.init(&grid));
        for (std::string& tile : tiles) {
            auto* bytes = reinterpret_cast<unsigned char*>(tile.data());
            loaded = loaded && dtStatusSucceed(mesh.addTile(bytes, int(tile.size()), 0, 0, nullptr));
        }
        if (!loaded) throw std::runtime_error("the navigation mesh is too large: limit its area");
    }

    // Detour reads these bytes in place, as addTile is not told to own them. They must stay
    // unchanged and outlive the mesh, so they are declared before it.
    NavTiles tiles;
    dtNavMesh mesh;
};

std::shared_ptr<const LoadedMesh> MeshFor(const NavSettings& settings,
                                          const std::filesystem::path& cacheFile) {
    static std::mutex mutex;
    static std::map<std::uint64_t, std::shared_ptr<const LoadedMesh>> meshes;

    const NavGeometry geometry = NavGeometry::FromScene(settings.layers);
    const std::uint64_t key = NavCache::KeyOf(geometry, settings);
    // Held through the bake, so that peers wanting the same mesh wait for one bake. If it throws,
    // the entry stays null and the next call tries again.
    const std::lock_guard lock(mutex);
    auto& mesh = meshes[key];
    if (mesh) return mesh;

    std::optional<NavTiles> tiles = cacheFile.empty() ? std::nullopt : NavCache::Read(cacheFile, key);
    if (!tiles) {
        tiles = BakeNavTiles(geometry, settings);
        if (!cacheFile.empty()) NavCache::Write(cacheFile, key, *tiles);
    }
    mesh = std::make_shared<LoadedMesh>(std::move(*tiles), NavTileSize(settings));
    return mesh;
}

}  // namespace

struct Navigation::Search {
    struct Place {
        dtPolyRef polygon = 0;
        Vector3 point;
    };

    std::optional<Place> Nearest(Vector3 point, float reach) const {
        if (!point.IsFinite()) return std::nullopt;
        // A small box first: it is quicker, and keeps to the storey that the point is on.
        for (float size = 1;; size *= 3) {
            const Vector3 half = Vector3::one * std::min(size, reach);
            Place place;
            query.findNearestPoly(&point.x, &half.x, &filter, &place.polygon, &place.point.x);
            // A box also finds points further off than size, when something nearer may lie just
            // outside it. Such a find counts only in the last box; for a reach of 9 the boxes are
            // 1, 3 and 9.
            if (place.polygon && (size >= reach || Distance(place.point, point) <= size)) return place;
            if (size >= reach) return std::nullopt;
        }
    }

    std::shared_ptr<const LoadedMesh> mesh;
    dtNavMeshQuery query;
    dtQueryFilter filter;
};

Navigation::Navigation() = default;
Navigation::~Navigation() = default;

void Navigation::Bake(const NavSettings& settings, const std::filesystem::path& cacheFile) {
    auto search = std::make_unique<Search>();
    search->mesh = MeshFor(settings, cacheFile);
    if (dtStatusFailed(search->query.init(&search->mesh->mesh, mostSearchNodes))) throw std::bad_alloc();
    // Replaced last, so a bake that throws leaves the former mesh in use.
    search_ = std::move(search);
}

std::optional<Vector3> Navigation::NearestPoint(Vector3 point, float reach) const {
    const auto place = search_ ? search_->Nearest(point, reach) : std::nullopt;
    return place ? std::optional(place->point) : std::nullopt;
}

NavPath Navigation::FindPath(Vector3 from, Vector3 to) const {
    if (!search_) return {};
    const auto start = search_->Nearest(from, 9);
    auto goal = search_->Nearest(to, 50);
    if (!start || !goal) return {};

    const dtNavMeshQuery& query = search_->query;
    std::vector<dtPolyRef> polygons(longestPath);
    int count = 0;
    query.findPath(start->polygon, goal->polygon, &start->point.x, &goal->point.x, &search_->filter,
                   polygons.data(), &count, longestPath);
    if (count == 0) return {};

    NavPath path{std::vector<Vector3>(count + 2), polygons[count - 1] == goal->polygon};
    // The search stopped short, so the path ends at the point of its last polygon closest to the
    // wanted goal.
    if (!path.complete) query.closestPointOnPoly(polygons[count - 1], &to.x, &goal->point.x, nullptr);
    int cornerCount = 0;
    query.findStraightPath(&start->point.x, &goal->point.x, polygons.data(), count, &path.corners[0].x,
                           nullptr, nullptr, &cornerCount, int(path.corners.size()));
    path.corners.resize(cornerCount);
    return path;
}

}  // namespace qs
