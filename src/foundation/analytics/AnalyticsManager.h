#pragma once

#include "engine/core/Json.h"
#include "foundation/analytics/AnalyticInfo.h"
#include "foundation/util/Singleton.h"

namespace qs {

class Player;
class QuestData;
struct ProfileData;
struct WardrobeItem;

namespace Corbel::Items {
class ItemContainer;
}

/// Collects what the local user does and sends it to the backend as events of one key and one value. It
/// counts time, and sends, only while there is a local player.
class AnalyticsManager : public Singleton<AnalyticsManager> {
public:
    static constexpr const char* defaultAreaName = "Outside";

    // Seconds of physics time, and metres.
    float autoUploadInterval = 70;
    float saveFactionTimeThreshold = 10;
    float saveSessionTimeThreshhold = 60;
    float distanceTravelledThreshhold = 60;
    float distanceTravelledUpdateTime = 2;
    float distanceMaxValueBeforeIgnore = 60;  ///< A step this long was a respawn, not a walk.
    float saveMapTimeThreshold = 3;

    void UseTool(AnalyticToolType toolType);

private:
    void OnEnable() override;
    void OnStart() override;
    void OnPhysicsStep() override;
    Routine AwaitLocalPlayer();
    void FollowNewPlayer();
    Routine SampleDistance();

    void PlayerProfileUpdated(const std::string& backendID, Shared<ProfileData> profile);
    void PlayerMapLocationChanged(const std::string& place);
    void LogInStreak();
    void QuestComplete(QuestData& quest);
    void NPCInteraction(const std::string& npcName);
    void WardrobeItemUnlocked(WardrobeItem& item);
    void GenericItemInteraction(Corbel::Items::ItemContainer& item);
    void PopAnotherPlayersBalloon();
    void PlayerDisconnected(Player& player);

    void PeriodicUpload();
    void FinalUpload();
    void Send(const char* event, const std::string& key, Json value);

    AnalyticInfo currentAnalyticInfo;
    bool awaitingInit = true;
    bool playerPosUpdateInProgress = false;
    Ref<SceneObject> playerPos;
    Vector3 lastSavedPos;
    float currentTimeTillUpdate = 0;
    int eventsUnderWay = 0;
};

}  // namespace qs
