#include "campus/Scenes.h"
#include "engine/audio/desktop/OpenSound.h"
#include "engine/core/Application.h"
#include "engine/core/Scene.h"
#include "engine/core/Settings.h"
#include "engine/device/desktop/DesktopDevices.h"
#include "engine/device/desktop/OpenWindow.h"
#include "engine/video/desktop/OpenVideo.h"

namespace qs {
namespace {

int RunClient(std::vector<std::string> arguments) {
    if (ForwardLinks(arguments)) return 0;

    Peer peer({.name = "client", .arguments = std::move(arguments)});
    const Peer::Scope scope(peer);
    OpenWindow();
    InstallDesktopDevices();
    OpenSound();
    OpenVideo();

    RegisterScenes();
    const bool showsTitle =
        Service<Settings>().Bool("client.title_screen") && !Application::HasArgument("-kiosk");
    Service<Scene>().LoadNow(showsTitle ? openingScene : campusScene);
    return Application::RunLoop(peer);
}

}  // namespace
}  // namespace qs

int main(int argc, char** argv) { return qs::RunProgram(argc, argv, qs::RunClient); }
