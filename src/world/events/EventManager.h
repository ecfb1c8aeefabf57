#pragma once

#include <string>

#include "engine/net/NetworkComponent.h"
#include "world/events/LMWebEvent.h"

namespace qs {

struct EventDetails;

/// Whether the live stream runs, and the seconds since it began.
struct BoolTime {
    bool enabled = false;
    float time = 0;

    bool operator==(const BoolTime&) const = default;
};
QS_RECORD(BoolTime, enabled, time)

/// The server's clock for the scheduled event, and its reader of the website's events page.
class EventManager : public NetworkComponent {
public:
    using BoolTime = qs::BoolTime;

    static inline PeerLocal<Ref<EventManager>> Instance;

    // Raised on clients, also when nothing has changed.
    static inline StaticEvent<> OnEventStarted;
    static inline StaticEvent<> OnEventEnded;
    static inline StaticEvent<float> OnEventLiveStreamStarted;
    static inline StaticEvent<> OnEventLiveStreamEnded;
    static inline StaticEvent<> OnWebsiteEventDataUpdated;

    EventManager();

    std::string URL;       ///< Of the events page.
    float checkTime = 30;  ///< Seconds between two reads of it.

    Synced<bool> eventStarted{*this};
    Synced<BoolTime> eventLiveStreamStarted{*this};
    Synced<Shared<LMWebEventsData>> eventData{*this, Shared<LMWebEventsData>::New()};
    Synced<LMWebEventLastUpdated> websiteEventsLastUpdated{*this};

    /// The two halves of a joining client's question. The stream's time is that of this moment.
    void ServerEventManagerStateCheck(bool& started, BoolTime& stream);
    void ClientEventManagerStateCheck(bool started, const BoolTime& stream);

    QS_RPC(RpcEventStartedUpdated, bool started);
    QS_RPC(RpcEventLiveStreamStartedUpdated, const BoolTime& stream);

private:
    /// Read afresh at every use.
    static const EventDetails& Details();

    // EventManager.cpp
    void OnCreate() override;
    void OnStartServer() override;
    void OnStopServer() override;
    void TitleSettingsUpdated();
    Routine MonitorEvent();
    void EventStartedUpdated(bool started);
    void EventLiveStreamStartedUpdated(const BoolTime& stream);
    void EventStartedUpdatedResult(bool started);
    void EventLiveStreamStartedUpdatedResult(const BoolTime& stream);

    // EventManagerWebsite.cpp
    void CheckLMWebEvents();
    void TakeStoredStamp();
    void DownloadEventsPage();
    Routine GetText();
    Routine ProcessHTML(std::string downloadOutput);
    bool CheckForChange(const LMWebEvent& firstCard);
    void WebsiteEventDataUpdated() { OnWebsiteEventDataUpdated.Raise(); }

    RoutineHandle monitorEvent;
    RoutineHandle downloadDataPeriodically;
    bool firstLoad = true;
};

}  // namespace qs
