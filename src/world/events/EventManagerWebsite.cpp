/*
 * Keeps the list of website events current on the server. GetText fetches the page, has it read
 * and compared, waits, and calls DownloadEventsPage, which starts the next round. The list goes to
 * clients as synced data, while the stamp of the newest card lives in the title data and is
 * mirrored into a synced copy.
 */
#include <algorithm>

#include "engine/core/Background.h"
#include "engine/web/Web.h"
#include "foundation/account/AccountManager.h"
#include "foundation/account/BackendClient.h"
#include "foundation/util/Dates.h"
#include "world/events/EventManager.h"
#include "world/events/EventsPage.h"

namespace qs {
namespace {

constexpr float retrySeconds = 5;

bool ListTheSame(const LMWebEventsData& a, const LMWebEventsData& b) {
    return std::ranges::equal(a.eventData, b.eventData,
                              [](const auto& one, const auto& other) { return *one == *other; });
}

}  // namespace

void EventManager::CheckLMWebEvents() {
    AccountManager::OnTitleDataUpdated.Join(*this, &EventManager::TakeStoredStamp);
    // The stamp must be in place before the first page arrives, as CheckForChange compares against
    // it.
    TakeStoredStamp();
    DownloadEventsPage();
}

void EventManager::TakeStoredStamp() {
    websiteEventsLastUpdated = AccountManager::Instance()->titleData->websiteEventsLastUpdated;
}

void EventManager::DownloadEventsPage() {
    if (!RequireServer()) return;
    downloadDataPeriodically.Stop();
    downloadDataPeriodically = Run(GetText());
}

Routine EventManager::GetText() {
    const HttpResponse page = co_await Fetch({.url = SiteUrl(URL)});
    if (page.Succeeded()) {
        co_await ProcessHTML(page.body);
        co_await Seconds(checkTime);
    } else {
        Log::Warning("{}: {}", URL, page.ErrorText());
        co_await Seconds(retrySeconds);
    }
    DownloadEventsPage();
}

Routine EventManager::ProcessHTML(std::string downloadOutput) {
    Pending<EventCards> reading;
    // Parsing runs in the background, so a large page does not hold up the frame; the routine
    // resumes with the finished cards.
    ComputeInBackground<EventCards>([html = std::move(downloadOutput)] { return ReadEventsPage(html); },
                                    reading.Receiver());
    const EventCards cards = co_await reading;
    Log::Info("{0} nodes found", cards.size());

    const auto list = Shared<LMWebEventsData>::New();
    list->eventData = std::vector<Shared<LMWebEvent>>();
    for (const std::optional<LMWebEvent>& card : cards) {
        if (card) list->eventData.push_back(Shared<LMWebEvent>::New(*card));
    }

    // Only a new first card is news, but a correction further down must reach the panel too.
    const bool isOld = !cards.empty() && cards.front() && !CheckForChange(*cards.front());
    // An empty page or an unreadable first card counts as not old, so the list is replaced without
    // a new stamp. An equal list below an old first card is not assigned again.
    if (!isOld || !ListTheSame(*list, *eventData.Get())) eventData = list;
}

bool EventManager::CheckForChange(const LMWebEvent& firstCard) {
    const LMWebEventLastUpdated& stamp = websiteEventsLastUpdated;
    const bool isStamped = stamp.latestEvent && *stamp.latestEvent == firstCard;
    if (isStamped && !firstLoad) {
        Log::Info("Web Event Data unchanged. Last updated: {}", stamp.lastChanged.c_str());
        return false;
    }

    Log::Info("Web Event Data updated.");
    AccountManager& accounts = *AccountManager::Instance();
    // On the first load a matching stamp still gets this far, but keeps its date. A new date would
    // light the news badge for players who have already seen this card.
    if (!isStamped) {
        const DateTime today = DateTime::UtcNow().AddHours(collegeHoursAheadOfUtc);
        accounts.titleData->websiteEventsLastUpdated = {ShortDate(today), Shared<LMWebEvent>::New(firstCard)};
        TakeStoredStamp();
    }
    accounts.WebsiteDataUpdated();
    firstLoad = false;
    return true;
}

}  // namespace qs
