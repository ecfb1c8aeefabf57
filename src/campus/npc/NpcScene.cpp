#include "campus/npc/NpcScene.h"

#include "campus/GroundPlan.h"
#include "campus/npc/NpcTemplates.h"
#include "engine/core/Paths.h"
#include "engine/core/Settings.h"
#include "foundation/account/BackendClient.h"
#include "foundation/network/QSNetworkManager.h"
#include "npc/behaviour/PathSetup.h"
#include "npc/registry/NPCDialogueDB.h"
#include "npc/registry/NPCManager.h"

namespace qs {

namespace {

void BuildNpcManager() {
    const Settings& settings = Service<Settings>();
    SceneObject& object = CreateObject("NPC Manager");
    object.Add<NetworkIdentity>();
    auto& sheet = object.Add<NPCDialogueDB>();
    sheet.DBUrl = SiteUrl(settings.Text("npcs.sheet"));
    sheet.DBUrlDev = SiteUrl(settings.Text("npcs.dev_sheet"));
    sheet.useDevSpreadsheet = settings.Bool("npcs.use_dev_sheet");
    RegisterNpcTemplates(object.Add<NPCManager>());
}

void BuildNavigation() {
    const bool onServer = QSNetworkManager::dedicatedServer;
    const Vector3 half{plan::island.size.x / 2, 0, plan::island.size.y / 2};

    SceneObject& object = CreateObject("Navigation");
    auto& mesh = object.Add<ServerPathCacheFile>();
    mesh.settings.area = Bounds{(plan::island.centre - half).WithY(plan::dungeonFloor - 2),
                                (plan::island.centre + half).WithY(plan::towerTop.y + 3)};
    // A client has scenery that the server lacks, so each keeps a file of its own.
    mesh.cacheFile = Paths::Generated() / (onServer ? "server.navmesh" : "client.navmesh");
    // A client takes floors and walls away to see indoors, and must keep the mesh of the whole campus.
    if (onServer) object.Add<PathUpdateHandler>();
}

}  // namespace

void BuildNpcWorld() {
    BuildNpcManager();
    BuildNavigation();
}

void BuildNpcScreens() {}

}  // namespace qs
