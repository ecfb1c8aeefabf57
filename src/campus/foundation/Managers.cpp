/*
 * Creates the scene objects that carry the network, account and player managers, and on clients
 * the services for interface, analytics and display. BuildManagers makes one ConnectionSettings
 * and hands it to both the network and the account manager. QSNetworkManager::dedicatedServer
 * decides which components are added, so it must have its final value before BuildManagers runs.
 */
#include "campus/GroundPlan.h"
#include "campus/foundation/Foundation.h"
#include "engine/core/Settings.h"
#include "engine/ui/DebugConsole.h"
#include "foundation/account/AccountManager.h"
#include "foundation/account/StatisticsSync.h"
#include "foundation/account/TitleDataSync.h"
#include "foundation/analytics/AnalyticsManager.h"
#include "foundation/network/PlayerManager.h"
#include "foundation/network/QSNetworkManager.h"
#include "foundation/profile/AwardLedger.h"
#include "foundation/services/AndroidResolutionScale.h"
#include "foundation/services/DisplaySettings.h"
#include "foundation/services/ScreenSizeChange.h"
#include "foundation/ui/UIManager.h"
#include "foundation/ui/UITween.h"

namespace qs {
namespace {

/// What holds until the backend's own have been read.
Shared<TitleSettings> SceneTitleSettings() {
    const auto settings = Shared<TitleSettings>::New();
    settings->queueLimit = 500;
    // Replaces the whole of xpSettings, so the values for each event type have to be set after it.
    settings->xpSettings = {.xpMoveGrace = 5, .xpPerMin = 5, .xpConstant = 0.25F, .xpPower = 2};
    settings->xpSettings.xPEventTypeValues = std::vector<XPEventTypeValues>{
        {XPEventType::InformationalVideo, 20}, {XPEventType::Item, 15}, {XPEventType::WardrobePickup, 10}};
    return settings;
}

// Reads its address, port and intro time from the Settings service, which must therefore be in
// place first.
void BuildNetworkManager(const Shared<ConnectionSettings>& connectionSettings) {
    const Settings& settings = Service<Settings>();
    SceneObject& object = CreateObject("Network Manager");
    auto& manager = object.Add<QSNetworkManager>();
    manager.connectionSettings = connectionSettings;
    manager.listenAddress = settings.Text("server.listen");
    manager.port = settings.Int("server.port", 0, 65535);
    manager.loadingTime = settings.Float("client.intro_seconds");
    // Clients get a debug console that starts switched off; a dedicated server gets none.
    if (!QSNetworkManager::dedicatedServer) object.Add<DebugConsole>().SetEnabled(false);
}

void BuildAccountManager(const Shared<ConnectionSettings>& connectionSettings) {
    SceneObject& object = CreateObject("Account Manager");
    auto& accounts = object.Add<AccountManager>();
    accounts.connectionSettings = connectionSettings;
    accounts._titleSettings = SceneTitleSettings();
    // The two syncs and the award ledger run on the dedicated server alone. A client stops here,
    // with just the account manager and the default title settings.
    if (!QSNetworkManager::dedicatedServer) return;
    object.Add<TitleDataSync>();
    object.Add<StatisticsSync>();
    object.Add<AwardLedger>();
}

void BuildPlayerManager() {
    SceneObject& object = CreateObject("Player Manager");
    object.Add<NetworkIdentity>();
    // The starting place is a child object with the position and rotation from the ground plan.
    // The player manager is pointed at its SpawnOverride, so moving the start in the plan moves
    // the spawn too.
    SceneObject& start = object.AddChild("Start", plan::start.position);
    start.SetRotation(plan::start.ToPose().rotation);
    object.Add<PlayerManager>().startSpawnOverride = start.Add<SpawnOverride>();
}

void BuildClientServices() {
    SceneObject& object = CreateObject("Client Services");
    object.Add<UIManager>();
    object.Add<UITween>();
    object.Add<AnalyticsManager>();
    object.Add<GameSettings>();
    object.Add<ScreenTimeout>();
    object.Add<ScreenSizeChange>();
    object.Add<DynamicResolution>();
    object.Add<AndroidResolutionScale>();
}

}  // namespace

void BuildManagers() {
    const auto connectionSettings = Shared<ConnectionSettings>::New();
    // Set before either manager receives the settings, so both begin with the same server index.
    connectionSettings->serverIndexOverride = Service<Settings>().Int("client.server_index");
    BuildNetworkManager(connectionSettings);
    BuildAccountManager(connectionSettings);
    BuildPlayerManager();
    if (!QSNetworkManager::dedicatedServer) BuildClientServices();
}

}  // namespace qs
