/*
 * Starts the dedicated server inside a peer's scope, loads the campus scene and runs the loop,
 * whose result becomes the exit status.
 */
#include "campus/Scenes.h"
#include "engine/core/Application.h"
#include "engine/core/Paths.h"
#include "engine/core/Scene.h"
#include "engine/device/FolderStorage.h"
#include "foundation/network/QSNetworkManager.h"

namespace qs {
namespace {

int RunServer(std::vector<std::string> arguments) {
    Peer peer({.name = "server", .arguments = std::move(arguments)});
    const Peer::Scope scope(peer);
    peer.Install<Storage>(std::make_shared<FolderStorage>(Paths::Var() / "server"));
    // Storage and this flag are set before the scene loads, so its objects find both.
    QSNetworkManager::dedicatedServer = true;

    RegisterScenes();
    Service<Scene>().LoadNow(campusScene);
    return Application::RunLoop(peer);
}

}  // namespace
}  // namespace qs

int main(int argc, char** argv) { return qs::RunProgram(argc, argv, qs::RunServer); }
