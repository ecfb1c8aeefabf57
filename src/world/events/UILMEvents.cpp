/*
 * Fills and shows the panel of website events. New event data or the local player's connection
 * starts UpdatingEventsData, which compares the date the player last saw with the latest one, sets
 * the badge and rebuilds the cards from a pool. Each card shows its title at once and its picture
 * when the download ends. Opening one of the other panels closes this one.
 */
#include "world/events/UILMEvents.h"

#include "engine/core/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/Text.h"
#include "engine/web/Url.h"
#include "engine/web/Web.h"
#include "foundation/account/AccountManager.h"
#include "foundation/account/BackendClient.h"
#include "foundation/network/QSNetworkManager.h"
#include "foundation/profile/UserProfile.h"
#include "foundation/util/Dates.h"
#include "foundation/util/Links.h"
#include "player/actions/UICharacterActions.h"
#include "player/avatar/Player.h"
#include "world/events/EventManager.h"
#include "world/events/LMWebEvent.h"

namespace qs {
namespace {

/// Where an address on the events page leads; empty when that is no web address.
std::string FromEventsPage(const std::string& address) {
    // An empty address stays empty; resolved, it would lead to the events page itself.
    return address.empty() ? address : ResolveUrl(SiteUrl(EventManager::Instance->URL), address);
}

}  // namespace

void UILMEventDisplay::SetData(const Shared<LMWebEvent>& event) {
    constexpr float sliver = 40;
    lMEventData = event;
    titleText->text = event->title;
    image->sprite = {};
    // The picture's place starts 40 times as wide as it is high, almost a line, and ShowPicture
    // opens it to the true shape: a picture of 1600 by 800 ends at 2.
    aspectRatioFitter->aspect = sliver;
    StopAllRoutines();
    // Cards are reused, so the old download must end before a new token is taken, or a late
    // picture could land on the wrong event.
    download.Restart();

    // A card without a picture, or whose picture cannot be had, shows its title alone.
    const std::string address = FromEventsPage(event->imageURL);
    image->object().SetActive(!address.empty());
    if (!address.empty())
        FetchImage(address, {download.Token(), [this](const TexturePtr& picture) { ShowPicture(picture); }});
}

void UILMEventDisplay::ShowPicture(const TexturePtr& picture) {
    if (!picture) return image->object().SetActive(false);
    image->sprite = picture;
    const float aspect = float(picture->Width()) / float(picture->Height());
    const auto setAspect = [this](float value) { aspectRatioFitter->aspect = value; };
    Run(TweenValue(aspectRatioFitter->aspect, aspect, {0.5F, Ease::OutQuad}, setAspect));
}

void UILMEventDisplay::OpenURL() { OpenLink(FromEventsPage(lMEventData->linkURL)); }

void UILMEvents::OnCreate() {
    if (QSNetworkManager::dedicatedServer) return;
    for (auto* otherPanel :
         {&UICharacterActions::OnCustomisationActivated, &UICharacterActions::OnEmoteActivated,
          &UICharacterActions::OnCameraActivated, &UICharacterActions::OnMapActivated}) {
        otherPanel->Join(*this, &UILMEvents::CloseEventsUI);
    }
    UICharacterActions::OnEventsActivated.Join(*this, &UILMEvents::ToggleEventsUI);

    const auto refresh = [this] { Run(UpdatingEventsData()); };
    // Either the event data or the player may come first. The routine gives up while one is
    // missing, and the later arrival runs it again.
    EventManager::OnWebsiteEventDataUpdated.Join(*this, refresh);
    Player::OnLocalPlayerConnected.Join(*this, refresh);
}

void UILMEvents::ToggleEventsUI() {
    eventsCanvas->SetEnabled(!eventsCanvas->IsEnabled());
    if (eventsCanvas->IsEnabled()) eventsNotificationCanvas->SetEnabled(false);
}

void UILMEvents::CloseEventsUI() { eventsCanvas->SetEnabled(false); }

Routine UILMEvents::UpdatingEventsData() {
    co_await NextFrame();
    if (!EventManager::Instance || !Player::localUserProfile) co_return;

    MaybeText& seen = Player::localUserProfile->data->eventsLastUpdated;
    const MaybeText& latest = AccountManager::Instance()->titleData->websiteEventsLastUpdated.lastChanged;
    // The badge has to be judged first: seen refers to the profile's own field, which is
    // overwritten below, after which the two dates would match.
    UpdateBadge(seen, latest);
    eventData = EventManager::Instance->eventData.Get();
    Log::Info("Website event data updated | {0} events", eventData->eventData.size());
    seen = latest;
    DisplayContent();
}

void UILMEvents::UpdateBadge(const std::string& seen, const std::string& latest) {
    const auto seenDate = ParseShortDate(seen);
    const auto latestDate = ParseShortDate(latest);
    const bool areDates = seenDate && latestDate;
    // A missing text on either side lights the badge, as do two different dates. Texts that are
    // present but unreadable as dates change nothing, and a lit badge is not put out here.
    if (seen.empty() || latest.empty() || (areDates && seenDate != latestDate)) {
        eventsNotificationCanvas->SetEnabled(true);
    } else if (areDates) {
        Log::Info("Already up to date");
    }
}

void UILMEvents::DisplayContent() {
    for (UILMEventDisplay* card : std::exchange(currentEvents, {}))
        poolUILMEventDisplay->ReturnToObjectPool(*card);
    for (const Shared<LMWebEvent>& event : eventData->eventData) {
        UILMEventDisplay& card = poolUILMEventDisplay->GetFromObjectPool();
        card.SetData(event);
        // A reused card may still have its old place among its siblings; moving each to the end in
        // turn gives the column the order of the list.
        card.object().SetAsLastSibling();
        currentEvents.emplace_back(card);
    }
}

}  // namespace qs
