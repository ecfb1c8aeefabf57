/*
 * Runs the scheduled event on the server and passes its state on to clients. New title settings
 * restart MonitorEvent, which compares UTC time with the schedule and reports each change through
 * a synced value and an RPC. A joining client gets the same state through the two state checks
 * instead. Both ways end in the two Result methods, which store the value and raise the static
 * events that the rest of the client listens to.
 */
#include "world/events/EventManager.h"

#include "engine/core/Strings.h"
#include "foundation/account/AccountManager.h"
#include "foundation/account/TitleSettings.h"
#include "foundation/util/Dates.h"

namespace qs {
namespace {

/// The first `count` numbers of a text. Throws when it has fewer.
std::vector<int> Numbers(const std::string& text, char separator, std::size_t count) {
    std::vector<int> numbers;
    // Reading stops at the first part that is no number, and surplus numbers are dropped:
    // "18:30:00" with a count of 2 gives 18 and 30.
    for (const std::string& part : Split(text, separator)) {
        const std::optional<int> number = ParseInt(part);
        if (!number) break;
        numbers.push_back(*number);
    }
    if (numbers.size() < count) throw std::runtime_error("the event's '" + text + "' cannot be read");
    numbers.resize(count);
    return numbers;
}

/// In UTC, from the college's "day/month/year" and its "hours:minutes" or "hours:minutes:seconds".
DateTime InstantOf(const std::string& date, const std::string& time, bool withSeconds) {
    const std::vector<int> day = Numbers(date, '/', 3);
    const std::vector<int> clock = Numbers(time, ':', withSeconds ? 3 : 2);
    const auto instant =
        DateTime::From(day[2], day[1], day[0], clock[0], clock[1], withSeconds ? clock[2] : 0);
    if (!instant)
        throw std::runtime_error("the event's '" + date + " " + time + "' is no valid date and time");
    // The schedule is written in college time. Were the college 2 hours ahead, 18:30 would become
    // 16:30 UTC.
    return instant->AddHours(-collegeHoursAheadOfUtc);
}

DateTime StreamStartOf(const EventDetails& event) {
    return InstantOf(event.eventliveStreamStartDate, event.eventliveStreamStartTime, true);
}

}  // namespace

EventManager::EventManager() = default;

const EventDetails& EventManager::Details() { return AccountManager::titleSettings()->eventDetails; }

void EventManager::OnCreate() {
    Instance = this;
    eventData.OnReceived.Join(*this, &EventManager::WebsiteEventDataUpdated);
}

void EventManager::OnStartServer() {
    AccountManager::OnTitleSettingsUpdated.Join(*this, &EventManager::TitleSettingsUpdated);
    // The settings may have arrived before the listener joined, so they are tried once at the
    // start.
    TitleSettingsUpdated();
    CheckLMWebEvents();
}

void EventManager::OnStopServer() {
    AccountManager::OnTitleSettingsUpdated.Leave(*this);
    // Joined in CheckLMWebEvents.
    AccountManager::OnTitleDataUpdated.Leave(*this);
    StopAllRoutines();
}

void EventManager::TitleSettingsUpdated() {
    if (!AccountManager::titleSettings() || !Details().eventReady) return;
    // Two monitors would both announce the event, so the old one stops before the new schedule is
    // read.
    monitorEvent.Stop();
    monitorEvent = Run(MonitorEvent());
}

Routine EventManager::MonitorEvent() {
    if (!RequireServer()) co_return;
    co_await NextFrame();
    const DateTime startDateTime = InstantOf(Details().eventStartDate, Details().eventStartTime, false);
    const DateTime endDateTime = InstantOf(Details().eventEndDate, Details().eventEndTime, false);
    // Assigned directly, so that the reset itself sends no RPC.
    eventLiveStreamStarted = BoolTime{};
    eventStarted = false;
    if (DateTime::UtcNow() >= endDateTime) co_return;

    std::optional<DateTime> startLiveStreamDateTime;
    if (Details().eventLiveStream) {
        startLiveStreamDateTime = StreamStartOf(Details());
    } else {
        EventLiveStreamStartedUpdated({});
    }

    for (float tick = 1; Details().eventReady; co_await Seconds(tick)) {
        const DateTime now = DateTime::UtcNow();
        if (!eventStarted && now >= startDateTime) EventStartedUpdated(true);
        // The continue still waits in the loop's header, so an event that has not begun is checked
        // once per tick.
        if (!eventStarted) continue;

        if (now >= endDateTime) {
            EventLiveStreamStartedUpdated({});
            EventStartedUpdated(false);
            co_return;
        }
        // The enabled flag lets this happen once per run. A server that comes up 90 seconds after
        // the stream's start sends 90, so clients can join it at the right place.
        if (!eventLiveStreamStarted->enabled && startLiveStreamDateTime && now >= *startLiveStreamDateTime) {
            EventLiveStreamStartedUpdated({true, float(now - *startLiveStreamDateTime)});
            tick = 0.5F;
        }
    }
}

void EventManager::EventStartedUpdated(bool started) {
    if (!RequireServer()) return;
    eventStarted = started;
    RpcEventStartedUpdated(started);
}

void EventManager::EventLiveStreamStartedUpdated(const BoolTime& stream) {
    if (!RequireServer()) return;
    eventLiveStreamStarted = stream;
    RpcEventLiveStreamStartedUpdated(stream);
}

void EventManager::ServerEventManagerStateCheck(bool& started, BoolTime& stream) {
    started = false;
    stream = {};
    if (!RequireServer()) return;
    started = eventStarted;
    stream = eventLiveStreamStarted;
    // The synced value keeps the seconds of the moment when it was announced, so they are counted
    // anew: announced at 0 and asked for two minutes later, the answer is 120.
    if (stream.enabled) stream.time = float(DateTime::UtcNow() - StreamStartOf(Details()));
}

void EventManager::ClientEventManagerStateCheck(bool started, const BoolTime& stream) {
    if (!RequireClient()) return;
    EventStartedUpdatedResult(started);
    EventLiveStreamStartedUpdatedResult(stream);
}

void EventManager::HandleRpcEventStartedUpdated(bool started) { EventStartedUpdatedResult(started); }

void EventManager::HandleRpcEventLiveStreamStartedUpdated(const BoolTime& stream) {
    EventLiveStreamStartedUpdatedResult(stream);
}

void EventManager::EventStartedUpdatedResult(bool started) {
    if (!RequireClient()) return;
    // Stored before the event is raised, so that a listener who reads it finds the new state.
    eventStarted = started;
    (started ? OnEventStarted : OnEventEnded).Raise();
}

void EventManager::EventLiveStreamStartedUpdatedResult(const BoolTime& stream) {
    if (!RequireClient()) return;
    eventLiveStreamStarted = stream;
    if (stream.enabled) {
        OnEventLiveStreamStarted.Raise(stream.time);
    } else {
        OnEventLiveStreamEnded.Raise();
    }
}

}  // namespace qs
