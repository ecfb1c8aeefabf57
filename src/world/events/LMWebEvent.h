/*
 * Defines the records in which website events are synced, stored and compared.
 */
#pragma once

#include "engine/core/Record.h"

namespace qs {

/// One card of the website's events page.
struct LMWebEvent {
    MaybeText title;
    MaybeText imageURL;
    MaybeText linkURL;

    // Compares all three fields, so a corrected title alone makes the first card count as news.
    bool operator==(const LMWebEvent&) const = default;
};
QS_RECORD(LMWebEvent, title, imageURL, linkURL)

struct LMWebEventsData {
    MaybeList<Shared<LMWebEvent>> eventData;
};
QS_RECORD(LMWebEventsData, eventData)

struct LMWebEventLastUpdated {
    MaybeText lastChanged;
    Shared<LMWebEvent> latestEvent;

    bool operator==(const LMWebEventLastUpdated&) const = default;
};
QS_RECORD(LMWebEventLastUpdated, lastChanged, latestEvent)

}  // namespace qs
