/*
 * Logs a visitor in, by saved staff details if there are any and otherwise by the device's ID.
 * Both ways set backendID and meet in SuccessfulLogin, which starts the profile and server chain
 * and the login announcement. SignIn also serves a login typed in by hand, told apart by its empty
 * onSuccess. SignOut forgets the staff login and starts again as the device's account. The flag
 * signingIn spans a whole sign-in, so each way out has to clear it, and FailLogin is the common
 * end for logins that cannot go on.
 */
#include "engine/core/Application.h"
#include "engine/core/Settings.h"
#include "engine/device/Preferences.h"
#include "engine/device/SecureStore.h"
#include "engine/device/Storage.h"
#include "engine/net/NetworkClient.h"
#include "foundation/account/AccountManager.h"
#include "foundation/account/BackendClient.h"
#include "foundation/account/ProfileStore.h"
#include "foundation/network/QSNetworkManager.h"

namespace qs {

QS_RECORD(AccountManager::LoginDetails, email, password)

namespace {

constexpr const char* staffLoginKey = "staffLoginDetails";

/// Earlier versions kept the login in the plain preferences.
void MoveStaffLoginToSecureStore() {
    if (!Preferences::Has(staffLoginKey)) return;
    // Copied before the plain entry is removed. An empty one is not copied, so it cannot overwrite
    // a login already in the secure store.
    if (const std::string plain = Preferences::Text(staffLoginKey); !plain.empty())
        SecureStore::Get().Write(staffLoginKey, plain);
    Preferences::Remove(staffLoginKey);
}

// Nothing stored and unreadable text both end as empty details, which the caller takes to mean
// that there is no staff login.
AccountManager::LoginDetails ReadLoginDetails(const SecureStore::Secret& stored) {
    try {
        return FromJson<AccountManager::LoginDetails>(Json::Parse(stored.value_or("{}")));
    } catch (const JsonError&) {
        return {};  // Not logged: the error may quote the password.
    }
}

/// The ID is the account's password, so a log gets only enough to tell devices apart.
std::string Masked(const std::string& deviceId) {
    constexpr std::size_t shown = 4;
    // "abcdef" becomes "...cdef". The min keeps a shorter ID from making the start wrap below
    // zero: "ab" becomes "...ab".
    return "..." + deviceId.substr(deviceId.size() - std::min(shown, deviceId.size()));
}

struct DeviceLogin {
    calls::DeviceKind kind;
    const char* attempt;
    const char* success;
    const char* failure;
};

constexpr DeviceLogin customLogin{calls::DeviceKind::Custom,
                                  "Using custom device ID: ", "Successful Login with custom device ID",
                                  "<color=red>Unsuccessful Login with custom device ID</color>"};
constexpr DeviceLogin androidLogin{calls::DeviceKind::Android,
                                   "Using Android Device ID: ", "Successful Login with Android Device ID",
                                   "<color=red>Unsuccessful Login with Android Device ID</color>"};
constexpr DeviceLogin iosLogin{calls::DeviceKind::IOS,
                               "Using IOS Device ID: ", "Successful Login with IOS Device ID",
                               "<color=red>Unsuccessful Login with IOS Device ID</color>"};

}  // namespace

void AccountManager::LoginWithDeviceId(Action onSuccess) {
    MoveStaffLoginToSecureStore();
    const auto read = [this, onSuccess](const SecureStore::Secret& stored) {
        const LoginDetails details = ReadLoginDetails(stored);
        if (details.email.empty()) return LoginByDevice(onSuccess);
        Log::Info("Staff login details found");
        const auto refused = [this, onSuccess](const std::string& message) {
            Log::Info("{}", message);
            // An outage is no reason to forget a good login.
            if (message == BackendClient::unreachableMessage) return FailLogin();
            // This does not loop: SignOut removes the saved details before it calls
            // LoginWithDeviceId again, so the second pass finds none and logs in by device.
            SignOut(onSuccess);
        };
        SignIn(details.email, details.password, {*this, refused}, onSuccess);
    };
    SecureStore::Get().Read(staffLoginKey, {*this, read});
}

// Fills only the ID field of the current platform and returns true for anything but a desktop.
// LoginByDevice relies on the other fields staying empty to tell the phones apart.
bool AccountManager::GetDeviceId() {
    const Platform platform = Application::CurrentPlatform();
    if (platform == Platform::Android) android_id = Storage::Get().DeviceId();
    if (platform == Platform::IOS) ios_id = Storage::Get().DeviceId();
    if (platform == Platform::Desktop) custom_id = Storage::Get().DeviceId();
    return platform != Platform::Desktop;
}

void AccountManager::LoginByDevice(Action onSuccess) {
    DeviceLogin login = customLogin;
    const bool fromPhone = GetDeviceId();
    std::string id = custom_id;
    if (fromPhone) {
        login = android_id.empty() ? iosLogin : androidLogin;
        id = android_id.empty() ? ios_id : android_id;
    }
    Log::Info("{}{}", login.attempt, Masked(id));

    const auto accepted = [this, login, onSuccess](const calls::Login& result) {
        Log::Info("{}", login.success);
        backendID = result.playerId;
        // Provisional: once the user data arrives, GetUserData or ClaimNickname sets the flag
        // anew.
        newlyCreated = result.newlyCreated;
        SuccessfulLogin(onSuccess);
    };
    const auto refused = [this, login](const calls::Error& error) {
        Log::Warning("{} {}", login.failure, error.report);
        FailLogin();
    };
    const calls::LoginWithDevice call{login.kind, id, Service<Settings>().Text("backend.title_id")};
    Service<BackendClient>().Send(call, {*this, accepted}, {*this, refused});
}

// The two run side by side. The announcement waits on its own and gives up if there is no profile
// by then.
void AccountManager::SuccessfulLogin(Action onSuccess) {
    GetUserData(std::move(onSuccess));
    Run(AnnounceLogin());
}

// With an onSuccess, the caller is in the middle of a login and carries on itself. Without one, a
// visitor has signed in by hand, so the account is switched here and the details are saved for the
// next start.
void AccountManager::SignIn(const std::string& email, const std::string& password,
                            Callback<const std::string&> onError, Action onSuccess) {
    // A second call during a sign-in is dropped, and neither of its callbacks runs.
    if (std::exchange(signingIn, true)) return Log::Info("A sign-in is already under way");
    // Runs at the end of the whole chain, not when the password is accepted. Only then is there a
    // profile to take the email, and until then signingIn keeps other sign-ins out.
    const auto finished = [this, email, onSuccess] {
        signingIn = false;
        profileData->email = email;
        if (onSuccess) return onSuccess();
        SwitchAccount();
        OnPlayerProfileReceived.Raise();
    };
    const auto accepted = [=, this](const calls::Login& result) {
        backendID = result.playerId;
        Log::Info("Successful Staff Login: {}", result.playerId);
        // Set before the chain starts, because GetUserData's answer reads it to choose the
        // faction.
        staffUser = true;
        SuccessfulLogin(finished);
        if (!onSuccess)
            SecureStore::Get().Write(staffLoginKey, ToJson(LoginDetails{email, password}).ToText());
        OnAccountSuccess.Raise();
    };
    const auto refused = [this, onError](const calls::Error& error) {
        // Cleared before onError, which may itself start another login.
        signingIn = false;
        onError(error.message);
        Log::Info("{}", error.message);
    };
    Service<BackendClient>().Send(calls::LoginWithEmail{email, password}, {*this, accepted},
                                  {*this, refused});
}

// The sign-out event is raised twice: at once, while the old profile is still in place, and again
// when the device's account is ready. If that login fails, the second event, the account switch
// and onSuccess do not come.
void AccountManager::SignOut(Action onSuccess) {
    signingIn = false;
    SecureStore::Get().Remove(staffLoginKey);
    Preferences::Remove(staffLoginKey);
    staffUser = false;
    OnAccountSignOut.Raise();
    LoginWithDeviceId([this, onSuccess] {
        SwitchAccount();
        OnAccountSignOut.Raise();
        OnPlayerProfileReceived.Raise();
        if (onSuccess) onSuccess();
    });
}

void AccountManager::SwitchAccount() {
    // A link proves one account, so the new one joins on a link of its own. The old avatar, as it goes, notes
    // whether its own onboarding was done, which says nothing of the new account's.
    if (Service<NetworkClient>().IsActive() && QSNetworkManager::singleton) {
        const bool newcomer = newlyCreated;
        QSNetworkManager::singleton->RetryConnection();
        newlyCreated = newcomer;
    }
    OnAccountChanged.Raise();
}

// AnnounceLogin checks for the null profile left here, and other code that runs after a wait has
// to do the same.
void AccountManager::FailLogin() {
    signingIn = false;
    if (QSNetworkManager::dedicatedServer) return;  // Its work needs its key, not its login.

    // Without a profile, the overlay's button starts again from the login.
    profileData = nullptr;
    QSNetworkManager::singleton->LoginFailed();
}

}  // namespace qs
