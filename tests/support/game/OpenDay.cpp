/*
 * Builds a backend, a server and clients inside the test and moves them all on from one loop.
 * Frame is the only place where time advances: Pass and Await call it, and it adds to the shared
 * clock before it steps the server and then each visitor. A visitor goes through Connect, which
 * gives it the storage of its device, its web and its settings before the campus loads; Join then
 * waits for the avatar. With the real network the same loop runs, but each frame sleeps to keep
 * pace with the steady clock.
 */
#include "support/game/OpenDay.h"

#include <thread>

#include "campus/GroundPlan.h"
#include "campus/Scenes.h"
#include "engine/core/Application.h"
#include "engine/core/Background.h"
#include "engine/device/Screen.h"
#include "foundation/network/QSNetworkManager.h"
#include "foundation/util/Dates.h"
#include "player/avatar/Player.h"
#include "screens/menus/UISettings.h"
#include "support/TestWindow.h"
#include "support/game/RealPrograms.h"

namespace qs {
namespace {

/// Workers take real time, so the frame waits for them; else a test would depend on the machine's speed.
void Step(TestPeer& peer, float seconds) {
    peer.Step(seconds);
    while (peer.Do(HasBackgroundWork)) {
        std::this_thread::sleep_for(1ms);
        peer.Do(FinishBackgroundWork);
    }
}

}  // namespace

// The order matters: the port and the backend must exist before the server is wired to them, and
// the title settings are stored before it starts. The prepare hook runs last before the start, so
// it sees a finished backend and internet.
OpenDay::OpenDay(DayOptions options) : realNetwork_(options.realNetwork) {
    if (realNetwork_) serverPort_ = FreePort();
    // Under a peer's clock, so that the demonstration event begins in simulated time.
    TestPeer("backend").Do([&] { backend_ = std::make_unique<Backend>(Settings(), var_.path); });
    internet_ = std::make_unique<Internet>(*backend_);

    auto title = FromJson<TitleSettings>(Json::Parse(backend_->title.Get("TitleSettings")));
    title.queueLimit = options.queueLimit;
    if (!options.serverMessages) title.serverMessagesData->serverMessages.clear();
    if (options.title) options.title(title);
    backend_->title.Set("TitleSettings", ToJson(title).ToText());
    if (options.prepare) options.prepare(*this);
    StartServer();
}

OpenDay::~OpenDay() = default;

void OpenDay::Wire(TestPeer& peer) {
    if (!realNetwork_) peer.Install<TransportFactory>(network_);
    peer.Install<Web>(std::make_shared<LocalWeb>(*internet_));
    RegisterScenes();
}

void OpenDay::StartServer() {
    // The server begins at the day's present time and not at the start time, so that after a
    // restart its clock still agrees with the clients'.
    server_ = std::make_unique<TestPeer>("server", std::vector<std::string>{}, wallTime_);
    server_->Do([&] {
        Wire(*server_);
        Service<Settings>().Set("backend.server_key", backend_->secrets.serverKey);
        if (realNetwork_) Service<Settings>().Set("server.port", std::to_string(serverPort_));
        QSNetworkManager::dedicatedServer = true;
        Service<Scene>().LoadNow(campusScene);
    });
    Frame(5);
}

void OpenDay::StopServer() {
    server_->Do([] { Application::Quit(); });
    // The server must stay in place while it shuts down, since Await steps it through Frame. Once
    // it is reset, Frame skips it and the visitors go on alone.
    EXPECT_TRUE(Await([&] { return server_->Do(Application::HasFinished); }));
    server_.reset();
}

void OpenDay::CreateAccount(const std::string& name, const VisitOptions& options) {
    ProfileData profile;
    profile.nickname = name;
    // Connect has already listed the new visitor, hence the minus one: the first stands at the
    // welcome point, the second 1.2 m and the third 2.4 m to its side.
    profile.transformPosRot = {plan::start.Offset({1.2F * float(visitors_.size() - 1), 0, 0}).position,
                               plan::start.yaw};
    profile.loginStreakData->lastLoginDateTime =
        ShortDate(DateTime::UtcNow());  // So that no streak is shown.
    profile.loginStreakData->lastLoginStreakDateTime = ShortDate(DateTime::UtcNow());
    if (options.profile) options.profile(profile);

    // Indexed by the number of the current platform, so the order must match that enumeration. The
    // login uses the device id from the visitor's own storage, which is why this runs in the
    // visitor's scope and after its storage is installed: the client then finds this same account.
    constexpr std::array kinds{calls::DeviceKind::Custom, calls::DeviceKind::Android, calls::DeviceKind::IOS};
    const calls::Login login = backend_->accounts.LoginWithDevice(
        {kinds[int(Application::CurrentPlatform())], Storage::Get().DeviceId()}, "");
    backend_->accounts.SetDisplayName(login.playerId, name);
    backend_->database.Run("INSERT INTO player_data VALUES (?, 'UserProfile', ?)",
                           {login.playerId, ToJson(profile).ToText()});
}

Visitor& OpenDay::Connect(const std::string& name, const VisitOptions& options) {
    // A list keeps references to the other visitors valid as some join and leave. The reference
    // returned here ends when the visitor leaves.
    Visitor& visitor = visitors_.emplace_back(*this, name, options.arguments, wallTime_);
    visitor.leave = [this, &visitor] { Remove(visitor); };
    const Peer::Scope scope(visitor);
    // Asked before the lines below, whose lookup by name creates the entry.
    const bool isNewDevice = !devices_.contains(name);
    visitor.Install<Storage>(devices_[name].storage);
    visitor.Install<SecureStore>(devices_[name].secrets);
    Wire(visitor);

    Settings& settings = Service<Settings>();
    settings.Set("client.intro_seconds", "0");
    settings.Set("photos.access_key", backend_->secrets.photoSigner.accessKey);
    settings.Set("photos.secret_key", backend_->secrets.photoSigner.secretKey);
    if (realNetwork_) settings.Set("server.port", std::to_string(serverPort_));
    // The caller's settings go last, so that they win over those above.
    for (const auto& [key, value] : options.settings) settings.Set(key, value);
    if (isNewDevice && !options.newcomer) CreateAccount(name, options);

    if (options.window) OpenTestWindow(visitor, int(options.screen.x), int(options.screen.y));
    if (!options.window) Screen::Resize(options.screen, false);
    Service<Scene>().LoadNow(campusScene);
    Frame();
    UISettings::instance->SetTips(!options.tips);  // True switches them off.
    return visitor;
}

Visitor& OpenDay::Join(const std::string& name, const VisitOptions& options) {
    Visitor& visitor = Connect(name, options);
    if (!Await([&] { return visitor.IsInWorld() && visitor.player().isGrounded; })) {
        throw std::runtime_error(name + " did not get into the world:\n" + visitor.LogText());
    }
    Pass(0.2s);
    return visitor;
}

void OpenDay::Remove(Visitor& visitor) {
    visitors_.remove_if([&](const Visitor& listed) { return &listed == &visitor; });
}

void OpenDay::Frame(int count) {
    for (int i = 0; i < count; ++i) {
        const float seconds = NextFrameSeconds();
        wallTime_ += seconds;
        if (server_) Step(*server_, seconds);
        for (Visitor& visitor : visitors_) Step(visitor, seconds);
    }
}

float OpenDay::NextFrameSeconds() {
    if (!realNetwork_) return TestPeer::frameSeconds;
    using std::chrono::steady_clock;
    // Sleeps until one frame after the last. A stall counts for 0.1 s at most, so half a second
    // lost moves the peers on by 0.1 s and the day's clock falls behind real time.
    std::this_thread::sleep_until(lastFrame_ + Duration(TestPeer::frameSeconds));
    const Duration passed = steady_clock::now() - std::exchange(lastFrame_, steady_clock::now());
    return std::min(float(passed.count()), 0.1F);
}

void OpenDay::Pass(Duration duration) {
    // Rounded to whole frames, so less than half a frame passes none.
    if (!realNetwork_) return Frame(int(std::lround(duration.count() / TestPeer::frameSeconds)));
    for (const double end = wallTime_ + duration.count(); wallTime_ < end;) Frame();
}

void OpenDay::Placed(Visitor& visitor, Vector3 place) {
    if (Player* copy = visitor.SeenBy(server())) server().Do([&] { copy->object().SetPosition(place); });
}

bool OpenDay::Await(const std::function<bool()>& condition, Duration limit) {
    // The condition comes first, so one that already holds costs no frame, and it gets a last test
    // after the deadline has passed.
    for (const double deadline = wallTime_ + limit.count(); !condition(); Frame()) {
        if (wallTime_ > deadline) return false;
    }
    return true;
}

Shared<ProfileData> OpenDay::StoredProfile(const std::string& playerId) {
    const auto text = backend_->database.Value("SELECT value FROM player_data WHERE account = ?", {playerId});
    return text ? FromJson<Shared<ProfileData>>(Json::Parse(*text)) : nullptr;
}

}  // namespace qs
