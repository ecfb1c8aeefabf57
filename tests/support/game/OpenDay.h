#pragma once

#include <list>

#include "engine/device/SecureStore.h"
#include "engine/device/Storage.h"
#include "engine/net/transports/MemoryNetwork.h"
#include "foundation/account/TitleSettings.h"
#include "support/TempFolder.h"
#include "support/game/LocalWeb.h"
#include "support/game/Pace.h"
#include "support/game/Visitor.h"

namespace qs {

class OpenDay;

struct DayOptions {
    int queueLimit = 500;
    bool serverMessages = false;  ///< Else a returning visitor is shown none.

    /// Changes the title settings before the server starts; and anything else, such as
    /// `day.internet().pages`.
    std::function<void(TitleSettings&)> title;
    std::function<void(OpenDay&)> prepare;

    /// Real UDP on loopback in place of the simulated network, and so real time in place of simulated time.
    /// The server listens on `ServerPort()`, which a visitor dials unless its `server.port` says otherwise.
    bool realNetwork = false;
};

struct VisitOptions {
    std::vector<std::string> arguments;
    std::map<std::string, std::string> settings;  ///< Such as {"platform", "android"}.
    Vector2 screen{1280, 720};
    bool window = false;  ///< Real GL for screenshots, which makes every frame slow.
    bool tips = false;

    /// A first start, with its onboarding. Else the account has a profile with the visitor's name, standing
    /// at the welcome point, which `profile` may change. Neither counts for a device that has been here
    /// before.
    bool newcomer = false;
    std::function<void(ProfileData&)> profile;
};

/// The real backend, a dedicated server and any number of clients, all with the real campus, stepped together
/// in simulated time. An error in any log fails the test.
class OpenDay final : public Pace {
public:
    explicit OpenDay(DayOptions options = {});
    ~OpenDay() override;

    /// Starts a client and returns at once.
    Visitor& Connect(const std::string& name, const VisitOptions& options = {});

    /// The same, and waits until the avatar stands in the world.
    Visitor& Join(const std::string& name, const VisitOptions& options = {});

    void Frame(int count = 1) override;
    void Pass(Duration duration) override;

    /// The limit is in simulated time.
    [[nodiscard]] bool Await(const std::function<bool()>& condition, Duration limit = 20s) override;
    void Placed(Visitor& visitor, Vector3 place) override;

    TestPeer& server() { return *server_; }
    int ServerPort() const { return serverPort_; }

    /// As SIGTERM does.
    void StopServer();
    void StartServer();

    /// What the backend holds now; absent when it holds none.
    Shared<ProfileData> StoredProfile(const std::string& playerId);

    Backend& backend() { return *backend_; }
    Internet& internet() { return *internet_; }
    MemoryNetwork& network() { return *network_; }

private:
    /// What outlasts a run of the client.
    struct Device {
        std::shared_ptr<QuietStorage> storage = std::make_shared<QuietStorage>();
        std::shared_ptr<QuietSecureStore> secrets = std::make_shared<QuietSecureStore>();
    };

    void Wire(TestPeer& peer);
    void CreateAccount(const std::string& name, const VisitOptions& options);
    void Remove(Visitor& visitor);
    float NextFrameSeconds();

    TempFolder var_;
    bool realNetwork_;
    int serverPort_ = 0;
    std::chrono::steady_clock::time_point lastFrame_ = std::chrono::steady_clock::now();
    double wallTime_ = TestPeer::startTime;
    std::unique_ptr<Backend> backend_;
    std::unique_ptr<Internet> internet_;
    std::shared_ptr<MemoryNetwork> network_ = std::make_shared<MemoryNetwork>();
    std::map<std::string, Device> devices_;
    std::unique_ptr<TestPeer> server_;
    std::list<Visitor> visitors_;
};

}  // namespace qs
