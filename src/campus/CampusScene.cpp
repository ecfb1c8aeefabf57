#include "campus/Hud.h"
#include "campus/Scenes.h"
#include "campus/figure/Dressers.h"
#include "campus/foundation/Foundation.h"
#include "campus/grounds/Grounds.h"
#include "campus/npc/NpcScene.h"
#include "campus/player/PlayerTemplate.h"
#include "campus/screens/Screens.h"
#include "campus/world/WorldScene.h"
#include "engine/core/Application.h"
#include "engine/core/Settings.h"
#include "foundation/network/QSNetworkManager.h"

namespace qs {
namespace {

/// What the server and its clients both have. Networked objects of the scene belong here.
void BuildSharedWorld() {
    BuildManagers();
    BuildWorldManagers();
    BuildMainWardrobe();
    BuildGrounds();
    BuildWorldObjects();
    BuildHallOfFame();
    RegisterPlayerTemplate();
    BuildNpcWorld();
}

/// Later layers of the heads-up display lie over earlier ones.
void BuildClientSide() {
    BuildHud();
    BuildPlayerView();
    BuildPlayerHud();
    BuildWorldScreens();
    BuildScreens();
    BuildFoundationScreens();
    BuildNpcScreens();
}

}  // namespace

void RegisterScenes() {
    Service<Scene>().Register(openingScene, BuildOpeningScene);
    Service<Scene>().Register(campusScene, BuildCampusScene);
}

const char* FirstScene() {
    const bool showsTitle =
        Service<Settings>().Bool("client.title_screen") && !Application::HasArgument("-kiosk");
    return showsTitle ? openingScene : campusScene;
}

void BuildCampusScene() {
    BuildSharedWorld();
    if (!QSNetworkManager::dedicatedServer) BuildClientSide();
}

}  // namespace qs
