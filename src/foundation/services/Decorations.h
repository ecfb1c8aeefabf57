#pragma once

#include "foundation/util/Singleton.h"

namespace qs {

struct ModelPackage;

/// Loads the package of the campus's decorations in the background. The campus plays without it.
class AddressableManager : public Singleton<AddressableManager> {
public:
    /// Also when it could not be loaded.
    static inline StaticEvent<> OnEnvironmentPackagaeDownloaded;

    std::string campusDecorations;  ///< A web address or a file.
    std::shared_ptr<const ModelPackage> campus;

    bool HasFailed() const { return failed; }

private:
    void OnStart() override;
    void Unpack(std::function<std::string()> readBytes);
    void Finish(std::shared_ptr<const ModelPackage> package, const std::string& fault);

    bool failed = false;
};

/// Puts the decorations into the scene once they have come.
class AddressableHandler : public Singleton<AddressableHandler> {
public:
    static inline StaticEvent<> OnDecorationsSpawned;

    Ref<SceneObject> spawnRoot;

private:
    void OnCreate() override { Run(SpawnWhenLoaded()); }
    Routine SpawnWhenLoaded();
};

}  // namespace qs
