/*
 * Takes a client from start-up to its request to be let in, and through disconnection and retry.
 * Login and the intro's countdown run side by side, and the first connection waits for both. Once
 * connected, the client registers handlers for the server's answers and sends its spawn request a
 * frame later. Two events tell listeners of failures and new attempts, and a stored notice lets
 * them tell a deliberate exit from a failure.
 */
#include "foundation/network/QSNetworkManager.h"

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/net/NetworkClient.h"
#include "engine/ui/DebugConsole.h"
#include "foundation/account/AccountManager.h"
#include "foundation/account/BackendClient.h"
#include "world/ambience/FadeIn.h"

namespace qs {

void QSNetworkManager::OnCreate() {
    NetworkManager::OnCreate();
    // Read here rather than in ReadSwitches, because OnStart may begin serving before it reads the
    // other switches.
    for (const std::string& argument : Application::Arguments()) {
        if (argument != "-tcp") continue;
        Log::Info("Switching to TCP server");
        transport = TransportKind::Tcp;
    }
}

void QSNetworkManager::OnStart() {
    singleton = this;
    if (dedicatedServer) BeginServing();
    if (Application::IsQuitting()) return;
    Service<NetworkClient>().credentials = {*this, &QSNetworkManager::FetchTicket};
    Run(IntroCount());
    // Must come before the login, whose callback looks at localHostOverride.
    ReadSwitches();

    const auto loggedIn = [this] {
        // "-localhost" replaces the host of the chosen server, but not a port that its entry names.
        const auto [host, chosenPort] = SplitAddress(connectionSettings->serverAddress, port);
        networkAddress = connectionSettings->localHostOverride ? "localhost" : host;
        port = chosenPort;
        // The address and port are set first, as an intro that is already over lets this routine
        // connect without a wait.
        Run(StartingClient());
    };
    AccountManager::Instance()->LoginWithDeviceId(Callback<>(*this, loggedIn));
}

void QSNetworkManager::ReadSwitches() {
    for (const std::string& argument : Application::Arguments()) {
        if (argument == "-localhost") {
            Log::Info("Forcing connection to localhost");
            connectionSettings->localHostOverride = true;
        } else if (argument == "-kiosk") {
            Log::Info("Kiosk Mode Activated");
            kioskMode = true;
        } else if (argument == "-console") {
            Log::Info("Console Activated");
            if (auto* console = object().Find<DebugConsole>()) console->SetEnabled(true);
        }
    }
}

Routine QSNetworkManager::IntroCount() {
    for (float remaining = loadingTime; remaining > 0; remaining -= Time::Delta()) co_await NextFrame();
    introDone = true;
}

Routine QSNetworkManager::StartingClient() {
    // introDone stays set once the countdown ends. With the default 10 s, a login that takes 4 s
    // waits about 6 more, and one that takes 12 s does not wait.
    co_await Until([this] { return introDone; });
    StartClient();
}

void QSNetworkManager::FetchTicket(Callback<std::optional<std::string>> answer) {
    // Both outcomes answer the same callback, a refusal with nullopt, so whoever asked is not left
    // waiting. The lambdas hold copies of it, since the reply may come after this method has
    // returned.
    const auto issued = [answer](const calls::JoinTicket& result) { answer(result.ticket); };
    const auto refused = [answer](const calls::Error& error) {
        Log::Warning("The backend gave no ticket for the server: {}", error.report);
        answer(std::nullopt);
    };
    Service<BackendClient>().Send(calls::CreateJoinTicket{}, {*this, issued}, {*this, refused});
}

void QSNetworkManager::OnClientConnect() {
    NetworkManager::OnClientConnect();
    Log::Info("Client connected ");
    // A first connection that came through after failed attempts must take their overlay away.
    if (!std::exchange(connectedSuccessfully, true)) OnClientAttemptingToConnect.Raise();
    Service<NetworkClient>().Handle<JoinMessage>({*this, &QSNetworkManager::OnJoinMessage});
    Service<NetworkClient>().Handle<QueueUpdate>({*this, &QSNetworkManager::OnQueueUpdate});
    // The handle is kept so that a disconnect during the one-frame wait can stop the request.
    spawnRequest = Run(WaitThenSpawn());
}

Routine QSNetworkManager::WaitThenSpawn() {
    co_await NextFrame();
    // The profile is used without a test, so the login must have filled it before the client
    // connects.
    const PosRot last = AccountManager::profileData->transformPosRot;
    Service<NetworkClient>().SendMessage(
        SpawnMessage{last.position, {0, last.yRot, 0}, AccountManager::backendID.Get()});
}

void QSNetworkManager::OnJoinMessage() { FadeIn::Instance()->SetEnabled(true); }

void QSNetworkManager::OnClientDisconnect() {
    spawnRequest.Stop();
    if (!connectedSuccessfully) StartClient();
    Log::Info("Client disconnected");
    OnClientFailedToConnect.Raise();
}

void QSNetworkManager::RetryConnection() {
    // Cleared first, so that a failure of the new attempt is not explained by an earlier
    // deliberate exit.
    leftBecause.reset();
    Shutdown();
    StartClient();
    OnClientAttemptingToConnect.Raise();
}

void QSNetworkManager::Leave(LeaveNotice notice) {
    // Stored before the stop, because the disconnect raises OnClientFailedToConnect and the
    // overlay then reads the notice through LeftBecause.
    leftBecause = std::move(notice);
    StopClient();
}

void QSNetworkManager::LoginFailed() {
    Shutdown();
    OnClientFailedToConnect.Raise();
}

void QSNetworkManager::SwitchToTCP() {
    Log::Info("Switching to TCP");
    // After a sign-in the choice is made again, but a reconnection still goes to the server that we have.
    if (!connectedSuccessfully) transport = TransportKind::Tcp;
}

}  // namespace qs
