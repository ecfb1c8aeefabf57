#pragma once

#include <map>

#include "foundation/account/ConnectionData.h"
#include "foundation/account/Leaderboard.h"
#include "foundation/account/TitleData.h"
#include "foundation/account/TitleSettings.h"
#include "foundation/util/Singleton.h"

namespace qs {

class UserProfile;

/// Logs in to the backend and holds what comes from there.
///
/// A login is a chain, each step started by the answer to the one before: the login itself, the profile,
/// the display name, the title data, the choice of a server, and last the success action.
class AccountManager : public Singleton<AccountManager> {
public:
    /// The stored staff login, which lies only in the device's secure store.
    struct LoginDetails {
        std::string email;
        std::string password;
    };

    /// The answers of CheckValidDisplayName.
    static constexpr int nameIsOwn = -1;
    static constexpr int nameIsTaken = 0;
    static constexpr int nameIsFree = 1;
    static constexpr int nameIsUnknown = 2;  ///< The backend could not say.

    static inline PeerLocal<std::string> backendID;
    static inline PeerLocal<Shared<ProfileData>> profileData;  ///< Absent until it has been loaded.
    static inline PeerLocal<bool> newlyCreated;                ///< The player still has to choose a name.
    static inline PeerLocal<bool> staffUser;
    static inline PeerLocal<LoginStreakResult> lastLoginStreakResult;

    /// A staff login was accepted; its profile is still to come.
    static inline StaticEvent<> OnAccountSuccess;
    /// Before the login by device that follows a sign-out, and again after it.
    static inline StaticEvent<> OnAccountSignOut;
    /// At the end of a sign-in or sign-out, ahead of the other events: from here on the game is the new
    /// account's.
    static inline StaticEvent<> OnAccountChanged;
    static inline StaticEvent<> OnPlayerProfileReceived;
    static inline StaticEvent<> OnTitleSettingsUpdated;
    static inline StaticEvent<> OnTitleDataUpdated;
    static inline StaticEvent<const std::string&, Shared<Leaderboard>> OnLeaderboardUpdated;
    static inline StaticEvent<Shared<FactionXPLeaderboard>> OnFactionXPLeaderboardUpdated;
    /// With the link's action and its ID.
    static inline StaticEvent<const std::string&, const std::string&> OnDeeplinkReceived;

    static Shared<TitleSettings> titleSettings() { return Instance()->_titleSettings; }

    Shared<TitleSettings> _titleSettings = Shared<TitleSettings>::New();
    Shared<ConnectionSettings> connectionSettings;
    Shared<TitleData> titleData = Shared<TitleData>::New();
    bool titleDataUpdated =
        false;  ///< Set it after changing `titleData` on the server, and it will be stored.
    Shared<ConnectionData> connectionData = Shared<ConnectionData>::New();
    std::map<std::string, Shared<Leaderboard>> leaderboards;

    // The login chain

    void LoginWithDeviceId(Action onSuccess = {});

    /// Without a success action, the login is remembered and OnPlayerProfileReceived ends the chain.
    void SignIn(const std::string& email, const std::string& password, Callback<const std::string&> onError,
                Action onSuccess = {});
    void SignOut(Action onSuccess = {});

    void CheckValidDisplayName(const std::string& name, Callback<int> onResult);

    /// Answers with whether it worked, and a message.
    void SetDisplayName(const std::string& name, Callback<bool, const std::string&> onResult = {});

    // Services

    void RefreshTitleSettings(Shared<TitleSettings> settings);
    void RefreshTitleData(Shared<TitleData> data);
    void WebsiteDataUpdated() { titleDataUpdated = true; }
    /// Follows the links that came before the local player, in order; without any, the last link again.
    void ActivateDeeplink();

    // On the server

    void AddFactionXP(const FactionXP& award);
    void UpdatePlayerStatistic(const std::string& key, int value, const UserProfile& userProfile);

    /// Stores a whole profile for an account.
    void SaveLastPosition(const std::string& playerID, const Shared<ProfileData>& profile,
                          Callback<> onStored);

private:
    /// From a sign-in's request until its profile is loaded or it fails: a second press of the form meanwhile
    /// would load the account and change the user twice over.
    bool signingIn = false;

    void OnStart() override;

    bool GetDeviceId();
    void LoginByDevice(Action onSuccess);
    void SuccessfulLogin(Action onSuccess);
    void GetUserData(Action onSuccess);
    void LoadProfile(const std::string* storedText);
    void ClaimNickname(Action onSuccess);
    void GetTitleData(Action onSuccess);
    void ConfirmNearestServer(Action onSuccess);
    Routine FindClosestServer(Action onSuccess);
    void SwitchAccount();
    void FailLogin();

    void LinkOpened(const std::string& link);
    void Follow(const std::string& link);
    Routine AnnounceLogin();

    std::string android_id;
    std::string ios_id;
    std::string custom_id;
    std::string linkActivation;  ///< The last link; kept after use.
    std::vector<std::string> linksWaiting;
};

}  // namespace qs
