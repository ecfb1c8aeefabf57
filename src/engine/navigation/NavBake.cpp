/*
 * Bakes scenery into tiles of Detour bytes, one grid square at a time. BakeNavTiles measures the
 * world and makes a TileBaker for each square; its Bake gathers the nearby triangles, rasterises
 * them into a heightfield, removes filled and cramped places, splits the rest into regions and
 * traces those into polygons, which Pack serialises. The steps must run in this order, as each
 * builds on what earlier ones left. Squares without walkable ground yield no tile, and a failing
 * step throws.
 */
#include "engine/navigation/NavBake.h"

#include <numeric>

#include <recastnavigation/DetourAlloc.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

namespace qs {
namespace {

// With the default cells of 0.15 a tile is 14.4 metres wide.
constexpr int tileCells = 96;
constexpr int cornersPerPolygon = 6;
constexpr int smallestIslandCells = 64;

// Ties a Recast object to its own free function, so that the early returns and throws in Bake
// release it.
template <class T>
std::unique_ptr<T, void (*)(T*)> Owned(T* value, void (*release)(T*)) {
    return {value, release};
}

void Require(bool succeeded) {
    if (!succeeded) throw std::runtime_error("the navigation mesh could not be baked");
}

/// Bakes the square of the world at one place in the grid of tiles.
class TileBaker {
public:
    TileBaker(const NavSettings& settings, int x, int z) : settings_(settings), x_(x), z_(z) {}

    /// Empty where nothing can be walked on.
    std::string Bake(const NavGeometry& geometry, Bounds world) {
        const float size = tileCells * settings_.cellSize;
        const Vector3 border = Vector3{1, 0, 1} * (float(border_) * settings_.cellSize);
        const Vector3 origin{float(x_) * size, world.min.y, float(z_) * size};
        // The tile is baked with a border of its neighbours' ground, so that walls just outside
        // still push the surface back. By default that is 5 cells, or 0.75 metres, a side.
        bounds_ = {origin - border, (origin + Vector3{size, 0, size} + border).WithY(world.max.y)};

        const std::vector<Vector3> corners = TrianglesWithin(geometry);
        if (corners.empty()) return {};
        const auto surface = Owned(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
        Rasterise(corners, *surface);
        // Before the erosion, so that the agent's radius is kept from fillings too.
        for (const auto& filling : geometry.fillings) {
            rcMarkConvexPolyArea(&context_, &filling.corners[0].x, 4, filling.bottom, filling.top,
                                 RC_NULL_AREA, *surface);
        }
        Require(rcErodeWalkableArea(&context_, radius_, *surface));
        Require(rcBuildDistanceField(&context_, *surface));
        // Drops regions under 64 cells, 1.44 square metres by default, unless they touch the
        // tile's border, where they may go on in the next tile.
        Require(rcBuildRegions(&context_, *surface, border_, smallestIslandCells, 400));

        const auto contours = Owned(rcAllocContourSet(), rcFreeContourSet);
        const auto polygons = Owned(rcAllocPolyMesh(), rcFreePolyMesh);
        const auto heights = Owned(rcAllocPolyMeshDetail(), rcFreePolyMeshDetail);
        Require(rcBuildContours(&context_, *surface, 1.1F, tileCells / 2, *contours));
        if (contours->nconts == 0) return {};
        Require(rcBuildPolyMesh(&context_, *contours, cornersPerPolygon, *polygons));
        // Detour refuses a tile without polygons, so this is an empty result and not a failure.
        if (polygons->npolys == 0) return {};
        Require(rcBuildPolyMeshDetail(&context_, *polygons, *surface, 1, 2 * settings_.cellHeight, *heights));
        return Pack(*polygons, *heights);
    }

private:
    std::vector<Vector3> TrianglesWithin(const NavGeometry& geometry) const {
        std::vector<Vector3> within;
        for (std::size_t i = 0; i + 2 < geometry.corners.size(); i += 3) {
            const Vector3* corners = &geometry.corners[i];
            const Vector3 low = Min(corners[0], Min(corners[1], corners[2]));
            const Vector3 high = Max(corners[0], Max(corners[1], corners[2]));
            if (high.x < bounds_.min.x || low.x > bounds_.max.x) continue;
            if (high.z < bounds_.min.z || low.z > bounds_.max.z) continue;
            within.insert(within.end(), corners, corners + 3);
        }
        return within;
    }

    void Rasterise(const std::vector<Vector3>& corners, rcCompactHeightfield& surface) {
        const int count = int(corners.size() / 3);
        std::vector<int> indices(corners.size());
        std::iota(indices.begin(), indices.end(), 0);
        // Triangles start as unwalkable and only those facing up within the slope limit are
        // marked. The others are still rasterised, as obstacles.
        std::vector<unsigned char> areas(count, RC_NULL_AREA);
        rcMarkWalkableTriangles(&context_, settings_.maxSlopeDegrees, &corners[0].x, count * 3,
                                indices.data(), count, areas.data());

        const int cells = tileCells + 2 * border_;
        const auto solid = Owned(rcAllocHeightfield(), rcFreeHeightField);
        Require(rcCreateHeightfield(&context_, *solid, cells, cells, &bounds_.min.x, &bounds_.max.x,
                                    settings_.cellSize, settings_.cellHeight));
        Require(rcRasterizeTriangles(&context_, &corners[0].x, areas.data(), count, *solid, climb_));
        // Obstacles up to climb_ above walkable ground become walkable first; then spans without
        // height_ of headroom above them are dropped.
        rcFilterLowHangingWalkableObstacles(&context_, climb_, *solid);
        rcFilterWalkableLowHeightSpans(&context_, height_, *solid);
        Require(rcBuildCompactHeightfield(&context_, height_, climb_, *solid, surface));
    }

    std::string Pack(rcPolyMesh& polygons, const rcPolyMeshDetail& heights) const {
        std::fill_n(polygons.flags, polygons.npolys, 1);  // A search skips polygons without a flag.
        dtNavMeshCreateParams tile{};
        tile.verts = polygons.verts;
        tile.vertCount = polygons.nverts;
        tile.polys = polygons.polys;
        tile.polyFlags = polygons.flags;
        tile.polyAreas = polygons.areas;
        tile.polyCount = polygons.npolys;
        tile.nvp = polygons.nvp;
        tile.detailMeshes = heights.meshes;
        tile.detailVerts = heights.verts;
        tile.detailVertsCount = heights.nverts;
        tile.detailTris = heights.tris;
        tile.detailTriCount = heights.ntris;
        tile.tileX = x_;
        tile.tileY = z_;
        rcVcopy(tile.bmin, polygons.bmin);
        rcVcopy(tile.bmax, polygons.bmax);
        tile.walkableHeight = settings_.agentHeight;
        tile.walkableRadius = settings_.agentRadius;
        tile.walkableClimb =
            2 * settings_.maxStep;  // Only joins tiles, whose edges on a slope differ a little.
        tile.cs = settings_.cellSize;
        tile.ch = settings_.cellHeight;

        unsigned char* data = nullptr;
        int size = 0;
        Require(dtCreateNavMeshData(&tile, &data, &size));
        std::string bytes(data, data + size);
        dtFree(data);
        return bytes;
    }

    // Declared first because the initialisers below read it; it is a reference, so the settings
    // must outlive the baker.
    const NavSettings& settings_;
    const int x_;
    const int z_;
    // In cells.
    const int radius_ = int(std::ceil(settings_.agentRadius / settings_.cellSize - 0.01F));
    // Rounded up so that the agent fits. The 0.01 absorbs float error: 1.2 / 0.05 coming out just
    // above 24 must not give 25.
    const int height_ = int(std::ceil(settings_.agentHeight / settings_.cellHeight - 0.01F));
    const int climb_ = int(settings_.maxStep / settings_.cellHeight + 0.01F);
    const int border_ = radius_ + 3;
    rcContext context_{false};
    Bounds bounds_;
};

}  // namespace

float NavTileSize(const NavSettings& settings) { return tileCells * settings.cellSize; }

NavTiles BakeNavTiles(const NavGeometry& geometry, const NavSettings& settings) {
    if (geometry.corners.empty()) return {};
    Bounds world{geometry.corners[0], geometry.corners[0]};
    for (const Vector3 corner : geometry.corners) world.Include(corner);
    // The area chooses tiles by x and z; one that it touches is baked to its full width.
    if (settings.area) world = {Max(world.min, settings.area->min), Min(world.max, settings.area->max)};
    // A flat floor alone has no height, so the box gets depth below and headroom above.
    world.min.y = std::floor(world.min.y) - 1;
    world.max.y += settings.agentHeight;

    // Floor and not truncation: at -1 metre the tile is -1, while a cast alone would give 0.
    const auto tileAt = [&](float place) { return int(std::floor(place / NavTileSize(settings))); };
    NavTiles tiles;
    for (int z = tileAt(world.min.z); z <= tileAt(world.max.z); ++z) {
        for (int x = tileAt(world.min.x); x <= tileAt(world.max.x); ++x) {
            std::string tile = TileBaker(settings, x, z).Bake(geometry, world);
            if (!tile.empty()) tiles.push_back(std::move(tile));
        }
    }
    return tiles;
}

}  // namespace qs
