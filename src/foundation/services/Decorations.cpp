/*
 * Loads one package of decorations, from the web or from a file, and adds it to the scene. Both
 * sources meet in Unpack, which decodes in the background, and Finish records either the package
 * or the failure. The handler's routine waits for one of those two results and spawns nothing
 * after a failure.
 */
#include "foundation/services/Decorations.h"

#include "engine/core/Background.h"
#include "engine/core/Paths.h"
#include "engine/render/ModelPackage.h"
#include "engine/web/Url.h"
#include "engine/web/Web.h"

namespace qs {

void AddressableManager::OnStart() {
    Log::Info("Initialising the content loader");
    Log::Info("The content loader is ready; retrieving {}", campusDecorations);
    if (!IsWebUrl(campusDecorations)) {
        // The file is read inside the closure, so the disk access happens in the background with
        // the decoding, and an unreadable file takes the same error route as a broken package.
        return Unpack([file = campusDecorations] {
            auto bytes = ReadFile(file);
            if (!bytes) throw std::runtime_error("the file cannot be read");
            return std::move(*bytes);
        });
    }
    const auto fetched = [this](const HttpResponse& response) {
        if (!response.Succeeded()) return Finish(nullptr, response.ErrorText());
        Unpack([bytes = response.body] { return bytes; });
    };
    Fetch({.url = campusDecorations, .timeout = 120, .sizeLimit = 64 << 20}, {*this, fetched});
}

void AddressableManager::Unpack(std::function<std::string()> readBytes) {
    using Outcome = std::pair<std::shared_ptr<const ModelPackage>, std::string>;
    // This captures the reader but not the manager, so the background work touches no member; an
    // error comes back as text beside a null package.
    const auto unpack = [readBytes]() -> Outcome {
        try {
            return {std::make_shared<ModelPackage>(ModelPackage::FromGlb(readBytes())), ""};
        } catch (const std::runtime_error& error) {
            return {nullptr, error.what()};
        }
    };
    ComputeInBackground<Outcome>(unpack,
                                 {*this, [this](Outcome outcome) { Finish(outcome.first, outcome.second); }});
}

void AddressableManager::Finish(std::shared_ptr<const ModelPackage> package, const std::string& fault) {
    campus = std::move(package);
    // The flag is set before the event is raised, so a listener can already tell success from
    // failure.
    failed = !campus;
    OnEnvironmentPackagaeDownloaded.Raise();
    if (failed)
        return Log::Warning("The campus has no decorations, because {} was not loaded: {}", campusDecorations,
                            fault);
    Log::Info("Enviroment package successfully retrieved");
}

Routine AddressableHandler::SpawnWhenLoaded() {
    const Ref<AddressableManager> manager = AddressableManager::Instance();
    if (!manager->campus) Log::Info("Awaiting Environment bundle");
    // Waiting for the package alone would never end after a failed load.
    co_await Until([manager] { return manager->campus || manager->HasFailed(); });
    if (!manager->campus) co_return;
    manager->campus->AddTo(*spawnRoot);
    OnDecorationsSpawned.Raise();
    Log::Info("Environment bundle spawned");
}

}  // namespace qs
