/*
 * Gathers what the local player does into currentAnalyticInfo and sends it as small events.
 * Listeners and the physics step add to the counts, times and distance; PeriodicUpload empties the
 * lists at an interval, and FinalUpload adds the visit's totals when the player leaves or the
 * application quits. Completed quests and login streaks go out at once. The flag awaitingInit ties
 * this together: while it is set no time is counted and Send drops its event, until
 * FollowNewPlayer has found the next player.
 */
#include "foundation/analytics/AnalyticsManager.h"

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "foundation/account/AccountManager.h"
#include "foundation/account/BackendClient.h"
#include "foundation/profile/UserProfile.h"
#include "npc/quests/QuestContainer.h"
#include "npc/quests/QuestManager.h"
#include "npc/registry/NPCManager.h"
#include "player/avatar/Player.h"
#include "player/wardrobe/Wardrobe.h"
#include "world/items/InventoryManager.h"
#include "world/items/ItemContainer.h"
#include "world/map/Map.h"

namespace qs {
namespace {

// Works on any entry of two fields, key first. Adding 1 for Map turns {Map, 2} into {Map, 3}; a
// key not yet listed is appended with the amount as its start.
template <class Entry, class Key, class Amount>
void FindOrAdd(std::vector<Entry>& entries, const Key& wanted, Amount added) {
    for (auto& [key, amount] : entries) {
        if (key != wanted) continue;
        amount += added;
        return;
    }
    entries.push_back({wanted, added});
}

}  // namespace

void AnalyticsManager::OnEnable() {
    Listen(UserProfile::OnProfileDataUpdated, &AnalyticsManager::PlayerProfileUpdated);
    Listen(UserProfile::OnIntroComplete, &AnalyticsManager::LogInStreak);
    Listen(Map::OnMapLocationChanged, &AnalyticsManager::PlayerMapLocationChanged);
    Listen(QuestManager::OnQuestCompleted, &AnalyticsManager::QuestComplete);
    Listen(NPCManager::OnNPCInteracted, &AnalyticsManager::NPCInteraction);
    Listen(Wardrobe::OnWardrobeItemUnlocked, &AnalyticsManager::WardrobeItemUnlocked);
    Listen(InventoryManager::OnItemInteracted, &AnalyticsManager::GenericItemInteraction);
    Listen(Player::OnPlayerDisconnected, &AnalyticsManager::PlayerDisconnected);
    Listen(Application::OnQuitting, &AnalyticsManager::FinalUpload);
}

void AnalyticsManager::OnStart() {
    // The events of the final upload are sent while quitting, so the quit waits until each has
    // been answered.
    Application::HoldQuit(*this, [this] { return eventsUnderWay > 0; });
    Run(AwaitLocalPlayer());
}

Routine AnalyticsManager::AwaitLocalPlayer() {
    // Tries before the first wait and again every frame. It also ends when LogInStreak has found
    // the player in the meantime.
    for (FollowNewPlayer(); awaitingInit; FollowNewPlayer()) co_await NextFrame();
}

void AnalyticsManager::FollowNewPlayer() {
    // After a disconnection the player that has left lingers until the end of the frame.
    if (!Player::localPlayer || !Player::localUserProfile) return;
    if (&Player::localPlayer->object() == playerPos.Get()) return;
    // This event belongs to the one player object, so each new player has to be listened to
    // afresh.
    Listen(Player::localPlayer->OnPopOtherPlayersBalloon, &AnalyticsManager::PopAnotherPlayersBalloon);
    currentAnalyticInfo.currentFaction = Player::localUserProfile->data->faction;
    playerPos = Player::localPlayer->object();
    // Measuring starts where the new player stands, so the gap from the previous player's last
    // position is not counted.
    lastSavedPos = playerPos->Position();
    currentTimeTillUpdate = 0;
    awaitingInit = false;
}

void AnalyticsManager::OnPhysicsStep() {
    if (awaitingInit) return;
    currentAnalyticInfo.currentFactionTime += Time::physicsStep;
    currentAnalyticInfo.sessionLegnth += Time::physicsStep;
    currentAnalyticInfo.currentLocationTime += Time::physicsStep;
    // The flag allows one sampler at a time; the next starts on a physics step after the last has
    // finished.
    if (!playerPosUpdateInProgress) Run(SampleDistance());

    currentTimeTillUpdate += Time::physicsStep;
    if (currentTimeTillUpdate < autoUploadInterval) return;
    currentTimeTillUpdate = 0;
    PeriodicUpload();
}

Routine AnalyticsManager::SampleDistance() {
    playerPosUpdateInProgress = true;
    // Waits in physics time: at 0.02 seconds a step, 2 seconds are about 100 steps.
    for (float left = distanceTravelledUpdateTime; left > 0; left -= Time::physicsStep)
        co_await NextPhysicsStep();
    playerPosUpdateInProgress = false;
    // The player may have left during the wait.
    if (!playerPos) co_return;

    // The straight line between two samples, so a detour within the interval counts as less than
    // was walked.
    const float step = (playerPos->Position() - lastSavedPos).Length();
    if (step < distanceMaxValueBeforeIgnore) currentAnalyticInfo.distanceTravelled += step;
    // Moved even when the step was ignored, so that the next one is measured from the place of the
    // respawn.
    lastSavedPos = playerPos->Position();
}

// Counting

void AnalyticsManager::PlayerProfileUpdated(const std::string& backendID, Shared<ProfileData> profile) {
    // Other players' profiles are announced here too; only the local one matters.
    if (!Player::localPlayer || backendID != Player::localPlayer->backendID.Get()) return;
    AnalyticInfo& info = currentAnalyticInfo;
    // Booked before the faction is replaced, so the time goes to the one it was spent in. With a
    // threshold of 10, a stretch of 12 seconds is booked and one of 8 is dropped by the reset
    // below.
    if (info.currentFactionTime > saveFactionTimeThreshold)
        FindOrAdd(info.factionAndTimeInfo, info.currentFaction, info.currentFactionTime);
    info.currentFaction = profile->faction;
    info.currentFactionTime = 0;
}

void AnalyticsManager::PlayerMapLocationChanged(const std::string& place) {
    AnalyticInfo& info = currentAnalyticInfo;
    // As with factions, the time belongs to the place being left, and a stretch no longer than the
    // threshold is dropped.
    if (info.currentLocationTime > saveMapTimeThreshold)
        FindOrAdd(info.mapInformation, info.currentLocation, info.currentLocationTime);
    info.currentLocation = place.empty() ? defaultAreaName : place;
    info.currentLocationTime = 0;
}

void AnalyticsManager::NPCInteraction(const std::string& npcName) {
    FindOrAdd(currentAnalyticInfo.npcInformation, npcName, 1);
}

void AnalyticsManager::WardrobeItemUnlocked(WardrobeItem& item) {
    FindOrAdd(currentAnalyticInfo.itemInformation, item.itemName, 1);
}

void AnalyticsManager::GenericItemInteraction(ItemContainer& item) {
    FindOrAdd(currentAnalyticInfo.itemInformation, item.item.itemName, 1);
}

void AnalyticsManager::UseTool(AnalyticToolType toolType) {
    FindOrAdd(currentAnalyticInfo.toolsUsed, toolType, 1);
}

void AnalyticsManager::PopAnotherPlayersBalloon() {
    Log::Info("Pop balloon");
    ++currentAnalyticInfo.currentBalloonsPopped;
}

// Sending

void AnalyticsManager::QuestComplete(QuestData& quest) {
    Send("QuestInformation", quest.questTitle, "Complete");
}

void AnalyticsManager::LogInStreak() {
    if (!Player::localUserProfile) return;
    FollowNewPlayer();  // A returning visitor's intro is complete in the very frame that brings the avatar.
    AnalyticInfo& info = currentAnalyticInfo;
    info.loginResult = AccountManager::lastLoginStreakResult;
    info.loginStreak = Player::localUserProfile->data->loginStreakData->loginStreak;
    Send("LogInInformation", EnumName(info.loginResult), info.loginStreak);
}

void AnalyticsManager::PlayerDisconnected(Player& player) {
    // Ignores other players, and a local one whose totals have already been sent.
    if (awaitingInit || &player.object() != playerPos) return;
    // Has to come before the wait: it sets awaitingInit, without which AwaitLocalPlayer would end
    // at once.
    FinalUpload();
    Run(AwaitLocalPlayer());
}

void AnalyticsManager::PeriodicUpload() {
    AnalyticInfo& info = currentAnalyticInfo;
    // The running stretch is booked whatever its length and starts again at 0. With 40 seconds
    // already listed for this faction and 30 running, one event of 70 goes out.
    FindOrAdd(info.factionAndTimeInfo, info.currentFaction, std::exchange(info.currentFactionTime, 0.0F));
    FindOrAdd(info.mapInformation, info.currentLocation, std::exchange(info.currentLocationTime, 0.0F));

    // Each list is taken out and left empty as it is sent, so no count goes out in two uploads.
    for (const auto& [faction, seconds] : std::exchange(info.factionAndTimeInfo, {}))
        Send("FactionTime", EnumName(faction), seconds);
    for (const auto& [tool, uses] : std::exchange(info.toolsUsed, {}))
        Send("ToolsUsed", EnumName(tool), uses);
    for (const auto& [place, seconds] : std::exchange(info.mapInformation, {}))
        Send("MapLocations", place, seconds);
    for (const auto& [npc, count] : std::exchange(info.npcInformation, {}))
        Send("NPCInteractions", npc, count);
    for (const auto& [item, count] : std::exchange(info.itemInformation, {}))
        Send("ItemInteractions", item, count);
}

/// Clears the totals too, so that a visit that goes on after a reconnection is not counted twice.
void AnalyticsManager::FinalUpload() {
    // Keeps a quit that follows a disconnection from uploading again.
    if (awaitingInit) return;
    PeriodicUpload();

    AnalyticInfo& info = currentAnalyticInfo;
    // A total under its threshold is not cleared but carried on: 40 seconds now and 30 after a
    // reconnection make 70, which is then sent.
    if (info.sessionLegnth >= saveSessionTimeThreshhold)
        Send("SessionTime", AnalyticInfo::sessionLegnthReferenceId, std::exchange(info.sessionLegnth, 0.0F));
    if (info.distanceTravelled >= distanceTravelledThreshhold) {
        Send("DistanceTravelled", AnalyticInfo::distanceTravelledReferenceId,
             std::exchange(info.distanceTravelled, 0.0F));
    }
    Log::Info("ANALYTICS - Attempting to save balloons");
    // Has no threshold, so a visit without a popped balloon reports 0.
    Send("BalloonsPopped", AnalyticInfo::balloonsPoppedReferenceId,
         std::exchange(info.currentBalloonsPopped, 0));
    Log::Info("ANALYTICS - SAVED BALLOONS ANALYTICS");
    // Set last, because Send drops everything once it is set.
    awaitingInit = true;
}

void AnalyticsManager::Send(const char* event, const std::string& key, Json value) {
    if (awaitingInit) return;
    calls::WriteAnalyticsEvent call{event, Json::Object()};
    call.values.Set(key, std::move(value));
    // One handler serves success and failure alike, so a failed event is not sent again but still
    // stops holding up the quit.
    const auto answered = [this](const auto&) { --eventsUnderWay; };
    // Counted before sending, so that an answer can never bring the number below 0.
    ++eventsUnderWay;
    Service<BackendClient>().Send(call, {*this, answered}, {*this, answered});
}

}  // namespace qs
