#pragma once

#include <filesystem>

#include "engine/navigation/NavBake.h"

namespace qs {

struct NavPath {
    std::vector<Vector3> corners;  ///< From the start to the end; none when the start is far from the mesh.
    bool complete = false;         ///< False when it only leads as close to the goal as one can walk.
};

/// Where one can walk in the current peer's scene. Reached as `Service<Navigation>()`.
class Navigation {
public:
    Navigation();
    ~Navigation();

    /// Makes the mesh from the static colliders as they stand now; later changes do not reach it. The work
    /// is saved when this process, or the cache file, already has the mesh of the same scenery.
    void Bake(const NavSettings& settings = {}, const std::filesystem::path& cacheFile = {});

    /// Nothing when no mesh is loaded, or none of it lies within `reach` along every axis.
    std::optional<Vector3> NearestPoint(Vector3 point, float reach = 50) const;

    NavPath FindPath(Vector3 from, Vector3 to) const;

private:
    struct Search;
    std::unique_ptr<Search> search_;
};

}  // namespace qs
