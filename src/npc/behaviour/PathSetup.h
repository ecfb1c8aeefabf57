#pragma once

#include <filesystem>

#include "engine/core/Component.h"
#include "engine/navigation/NavBake.h"

namespace qs {

class Camera;

/// Gives the scene its navigation mesh: from a stored file when that was made of the same scenery, else by
/// baking it and storing it there.
class ServerPathCacheFile : public Component {
public:
    std::filesystem::path cacheFile;
    NavSettings settings;

    /// A frame from now, when all of the scenery stands.
    void LoadNPCNavCache() { Run(LoadNextFrame()); }
    void LoadNow();

private:
    void OnStart() override { LoadNPCNavCache(); }
    Routine LoadNextFrame();
};

/// Lets the mesh of the ServerPathCacheFile beside it take in changes of the scenery. The mesh can only be
/// baked whole, and the frame waits for that; a look that finds nothing changed is cheap.
class PathUpdateHandler : public Component {
public:
    float updateInterval = 20;       ///< Seconds between looks at the scenery.
    float batchUpdateInterval = 20;  ///< While changes are batched, the least that they wait.
    bool batchUpdate = true;

private:
    void OnStart() override { Run(KeepUpToDate()); }
    Routine KeepUpToDate();
};

/// A debugging aid: drags a target to the point under the pointer, and keeps a camera on the walker.
class PathfindingTest : public Component {
public:
    Ref<SceneObject> _target;
    Ref<SceneObject> _player;
    Ref<Camera> _camera;

private:
    void OnFrame() override;
};

}  // namespace qs
