/*
 * Holds the counts and times that AnalyticsManager gathers between uploads, as lists of entries
 * and a few running totals.
 */
#pragma once

#include "foundation/profile/Faction.h"
#include "foundation/profile/LoginStreakData.h"

namespace qs {

enum class AnalyticToolType { Customisation, Camera, Emotes, Map, Events };
QS_ENUM(AnalyticToolType, Customisation, Camera, Emotes, Map, Events)

// Each entry is a key and an amount. Times are in seconds.

struct AnalyticFactionAndTimeInformation {
    Faction faction;
    float timeSpentInFaction;
};

struct AnalyticToolUseInformation {
    AnalyticToolType toolType;
    int toolUsage;
};

struct AnalyticMapInformation {
    std::string mapLocation;
    float timeSpentInLocation;
};

struct AnalyticNPCInformation {
    std::string npcName;
    int npcInteractions;
};

struct AnalyticItemInteraction {
    std::string itemName;
    int itemInteractions;
};

/// What the local user has done and the service has not yet been told.
struct AnalyticInfo {
    static constexpr const char* sessionLegnthReferenceId = "SessionLength";
    static constexpr const char* distanceTravelledReferenceId = "DistanceTravelled";
    static constexpr const char* balloonsPoppedReferenceId = "BalloonsPopped";

    std::vector<AnalyticFactionAndTimeInformation> factionAndTimeInfo;
    Faction currentFaction = Faction::creativeTech;
    // Time not yet booked in the list above; it is added there when the profile is updated or an
    // upload is due.
    float currentFactionTime = 0;
    // This count, the session length and the distance run on through periodic uploads and are sent
    // by the final one.
    int currentBalloonsPopped = 0;
    float sessionLegnth = 0;
    float distanceTravelled = 0;
    std::vector<AnalyticToolUseInformation> toolsUsed;
    std::vector<AnalyticMapInformation> mapInformation;
    std::string currentLocation;
    float currentLocationTime = 0;
    // Both login fields are filled in by LogInStreak just before it sends them.
    LoginStreakResult loginResult = LoginStreakResult::StreakIncreased;
    int loginStreak = 0;
    std::vector<AnalyticNPCInformation> npcInformation;
    std::vector<AnalyticItemInteraction> itemInformation;
};

}  // namespace qs
