/*
 * Starts the client inside a peer's scope, loads the first scene and runs the loop, whose result
 * becomes the exit status.
 */
#include "campus/Scenes.h"
#include "engine/core/Application.h"
#include "engine/core/Scene.h"
#include "engine/device/desktop/DesktopDevices.h"

namespace qs {
namespace {

int RunClient(std::vector<std::string> arguments) {
    // Comes before the peer, so a run that forwarded its links opens no desktop.
    if (ForwardLinks(arguments)) return 0;

    Peer peer({.name = "client", .arguments = std::move(arguments)});
    const Peer::Scope scope(peer);
    OpenDesktop();
    RegisterScenes();
    Service<Scene>().LoadNow(FirstScene());
    return Application::RunLoop(peer);
}

}  // namespace
}  // namespace qs

int main(int argc, char** argv) { return qs::RunProgram(argc, argv, qs::RunClient); }
