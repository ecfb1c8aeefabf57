/*
 * Declares the records for what an operator can set: XP rules, the scheduled event, map locations
 * and messages, gathered in TitleSettings. Apart from the fields there are two lookups, one from
 * an XP total to a level and one from a kind of event to its XP. Both answer 0 where they have
 * nothing to give, so callers need no separate check for missing settings.
 */
#pragma once

#include "engine/core/Record.h"

namespace qs {

enum class XPEventType { InformationalVideo, Quest, Item, WardrobePickup };
// The kinds are listed twice, in the enum and here, so a new one belongs in both places.
QS_ENUM(XPEventType, InformationalVideo, Quest, Item, WardrobePickup)

struct XPEventTypeValues {
    XPEventType eventType = XPEventType::InformationalVideo;
    int xpValue = 0;
};
QS_RECORD(XPEventTypeValues, eventType, xpValue)

struct XPSettings {
    float xpMoveGrace = 0;  ///< Seconds of standing still that still count as activity.
    int xpPerMin = 0;
    float xpBase = 0;
    float xpConstant = 0;
    float xpPower = 0;
    MaybeList<XPEventTypeValues> xPEventTypeValues;

    /// 0 where the curve has no value: below its base, or without a power.
    float LevelFor(int xp) const {
        // The power is a divisor below, and an XP total under the base would put a negative number
        // into std::pow, which gives NaN for a fractional exponent.
        if (xpPower == 0 || float(xp) < xpBase) return 0;
        // With a base of 100, a power of 2 and a constant of 0.5, 500 XP gives the square root of
        // 400, which is 20, times 0.5: level 10. The result keeps its fraction.
        const float level = std::pow(float(xp) - xpBase, 1 / xpPower) * xpConstant;
        // A negative power can still get this far: at exactly the base, 0 to the power of -1 is
        // infinite and is answered as 0.
        return std::isfinite(level) ? level : 0;
    }
};
QS_RECORD(XPSettings, xpMoveGrace, xpPerMin, xpBase, xpConstant, xpPower, xPEventTypeValues)

/// The scheduled event. Its dates (day/month/year) and times are those of the college, UTC+2.
struct EventDetails {
    bool eventReady = false;
    MaybeText eventName;
    MaybeText eventAddressableLabel;
    bool eventOverrideSpawnPosition = false;
    Vector3 spawnOverridePosition;
    MaybeText eventStartDate;
    MaybeText eventStartTime;
    MaybeText eventEndDate;
    MaybeText eventEndTime;
    bool eventLiveStream = false;
    MaybeText eventliveStreamURL;
    MaybeText eventliveStreamStartDate;
    MaybeText eventliveStreamStartTime;
    MaybeText eventSelfieShareMessage;
    bool eventSelfieBranding = false;
    MaybeText eventSelfieCaption;
    Colour eventSelfieBrandingColour;
};
QS_RECORD(EventDetails, eventReady, eventName, eventAddressableLabel, eventOverrideSpawnPosition,
          spawnOverridePosition, eventStartDate, eventStartTime, eventEndDate, eventEndTime, eventLiveStream,
          eventliveStreamURL, eventliveStreamStartDate, eventliveStreamStartTime, eventSelfieShareMessage,
          eventSelfieBranding, eventSelfieCaption, eventSelfieBrandingColour)

struct MapLocation {
    MaybeText locationName;
    Colour locationBGColour;
    Colour locationTextColour;
    Vector3 locationPosition;
};
QS_RECORD(MapLocation, locationName, locationBGColour, locationTextColour, locationPosition)

struct MapDetails {
    MaybeList<MapLocation> mapLocations;
};
QS_RECORD(MapDetails, mapLocations)

struct ServerMessage {
    MaybeText messageTitle;
    MaybeText messageBody;
    MaybeText callToActionText;
    MaybeText callToActionURL;
    MaybeText date;
    MaybeText version;
    std::vector<int> platforms;
};
QS_RECORD(ServerMessage, messageTitle, messageBody, callToActionText, callToActionURL, date, version,
          platforms)

struct ServerMessagesData {
    std::vector<Shared<ServerMessage>> serverMessages;
};
QS_RECORD(ServerMessagesData, serverMessages)

/// What an operator sets for the whole open day, under the backend's key "TitleSettings".
struct TitleSettings {
    MaybeText addressablesURL;
    MaybeText bugReportingURL;
    MaybeText promotionalVideoURL;
    float promotionalIdleTime = 0;  ///< Seconds.
    int queueLimit = 0;             ///< Players let in before newcomers queue.
    XPSettings xpSettings;
    MaybeText sharingMessage;
    EventDetails eventDetails;
    MapDetails mapDetails;
    // Starts as an empty holder instead of null, so there is a list to walk before any settings
    // have been loaded.
    Shared<ServerMessagesData> serverMessagesData = Shared<ServerMessagesData>::New();

    /// 0 for a kind that is not listed.
    int GetXPEventTypeValue(XPEventType type) const {
        for (const XPEventTypeValues& entry : xpSettings.xPEventTypeValues) {
            // The first entry of a kind decides: with Quest listed at 50 and again at 80, the
            // answer is 50.
            if (entry.eventType == type) return entry.xpValue;
        }
        return 0;
    }
};
QS_RECORD(TitleSettings, addressablesURL, bugReportingURL, promotionalVideoURL, promotionalIdleTime,
          queueLimit, xpSettings, sharingMessage, eventDetails, mapDetails, serverMessagesData)

}  // namespace qs
