/*
 * Gathers the account manager's smaller services around a login: deep links, the login
 * announcement, title data updates, statistics and saving a profile. Links that come before the
 * avatar exists are queued, and ActivateDeeplink passes them on in order of arrival. Title updates
 * replace the shared record first and raise their event afterwards, so that listeners read the new
 * values.
 */
#include "engine/core/Strings.h"
#include "engine/device/DeepLinks.h"
#include "foundation/account/AccountManager.h"
#include "foundation/account/BackendClient.h"
#include "foundation/account/ProfileStore.h"
#include "foundation/account/StatisticsSync.h"
#include "foundation/network/PlayerManager.h"
#include "foundation/profile/UserProfile.h"
#include "player/avatar/Player.h"

namespace qs {

void AccountManager::OnStart() { Service<DeepLinks>().OnLinkOpened.Join(*this, &AccountManager::LinkOpened); }

void AccountManager::LinkOpened(const std::string& link) {
    linkActivation = link;
    if (Player::localPlayer) return ActivateDeeplink();
    linksWaiting.push_back(link);  // Several may come before the avatar does, as from the command line.
}

void AccountManager::ActivateDeeplink() {
    if (linksWaiting.empty()) return Follow(linkActivation);
    // The queue is emptied before the first link is followed, so a handler that leads back here
    // does not follow the same links twice.
    for (const std::string& link : std::exchange(linksWaiting, {})) Follow(link);
}

void AccountManager::Follow(const std::string& link) {
    // The test for "?" also guarantees the second part read below. After the scheme, "join?x=1" is
    // raised as "join" and "x=1".
    if (!Contains(link, "?") || TextLength(link) <= 3) return;
    const auto parts = Split(ReplaceAll(link, DeepLinks::scheme, ""), '?');
    OnDeeplinkReceived.Raise(parts[0], parts[1]);
}

Routine AccountManager::AnnounceLogin() {
    co_await Seconds(2);
    co_await Until([] { return bool(PlayerManager::Instance); });
    co_await Seconds(1);
    // The waits above leave time for a login to fail, and FailLogin clears the profile.
    if (!profileData) co_return;

    const int playerCount = PlayerManager::Instance->numPlayers;
    // The script gets the count with and without the visitor: with 5 players it is sent 5 and 4.
    const Json parameters = Json::Object({{"_name", profileData->nickname},
                                          {"_playerCount", playerCount},
                                          {"_playerCountMinusOne", playerCount - 1}});
    Service<BackendClient>().Send(calls::ExecuteScript{"userLoggedIn", parameters},
                                  {*this, [] { Log::Info("Login announcement sent successfully"); }},
                                  {*this, [](const calls::Error& error) {
                                       Log::Warning("Login Announcement failed {}", error.message);
                                   }});
}

void AccountManager::RefreshTitleSettings(Shared<TitleSettings> settings) {
    if (!settings) return;
    _titleSettings = std::move(settings);
    OnTitleSettingsUpdated.Raise();
}

void AccountManager::RefreshTitleData(Shared<TitleData> data) {
    // Data without a leaderboard is refused and the old record stays, because AddFactionXP
    // dereferences the leaderboard unchecked.
    if (!data || !data->factionXPLeaderboard) return;
    titleData = std::move(data);
    OnTitleDataUpdated.Raise();
}

// Needs titleData to be set already. The award is added in place, so whoever shares this
// leaderboard sees the new total.
void AccountManager::AddFactionXP(const FactionXP& award) {
    *titleData->factionXPLeaderboard += award;
    OnFactionXPLeaderboardUpdated.Raise(titleData->factionXPLeaderboard);
    titleDataUpdated = true;
}

void AccountManager::UpdatePlayerStatistic(const std::string& key, int value,
                                           const UserProfile& userProfile) {
    // The statistic goes to the account of the given profile, which need not be the one logged in
    // here.
    object().Get<StatisticsSync>().Set(userProfile.backendID(), key, value);
}

// Uploads the whole profile, not just the position, directly and without ProfileStore. A failure
// is only logged: onStored does not run and nothing is sent again.
void AccountManager::SaveLastPosition(const std::string& playerID, const Shared<ProfileData>& profile,
                                      Callback<> onStored) {
    const auto failed = [](const calls::Error& error) {
        Log::Warning("A profile was not stored: {}", error.report);
    };
    Service<BackendClient>().Send(
        calls::UpdateUserData{playerID, ProfileStore::key, ToJson(profile).ToText()}, {*this, onStored},
        {*this, failed});
}

}  // namespace qs
