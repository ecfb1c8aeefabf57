#include "Benchmarks.h"

#include <atomic>
#include <csignal>
#include <thread>

#include "Floor.h"
#include "Hostile.h"
#include "campus/GroundPlan.h"
#include "engine/core/Paths.h"
#include "engine/core/Settings.h"
#include "engine/core/Strings.h"
#include "engine/device/FolderStorage.h"
#include "foundation/account/BackendClient.h"
#include "foundation/util/Dates.h"

namespace qs {
namespace {

constexpr double arrivalsPerSecond = 20;

float Percentile99(std::vector<float> values) {
    if (values.empty()) throw std::runtime_error("No chat line was heard.");
    const auto rank = values.begin() + long(values.size() * 99 / 100);
    std::ranges::nth_element(values, rank);
    return *rank;
}

/// Gives the client with that home a profile at the welcome point, so that no screen covers its view.
void PrepareViewer(Venue& venue, const std::string& name) {
    const auto profile = BotProfile(name);
    profile->transformPosRot = {plan::start.position, plan::start.yaw};
    *profile->loginStreakData = {ShortDate(DateTime::UtcNow()), ShortDate(DateTime::UtcNow())};
    const calls::LoginWithDevice login{.deviceId = FolderStorage(venue.programs.Folder() / name).DeviceId(),
                                       .titleId = Service<Settings>().Text("backend.title_id")};
    BackendClient& backend = Service<BackendClient>();
    backend.Send(login, {backend, [&](const calls::Login& result) {
                             backend.Send(calls::UpdateUserData{result.playerId, "UserProfile",
                                                                ToJson(profile).ToText()});
                         }});
    while (backend.PendingCount() > 0) venue.Pass(0.1);
}

/// The main thread's processor time outside the GL driver, with its margin at 95% confidence.
std::string OutsideDriver(const FrameReport& report) {
    if (report.samples == 0 || report.processorMs <= 0)
        throw std::runtime_error("The client took no samples.");
    const double share = report.outsideDriversMs / report.processorMs;
    const double margin = 1.96 * std::sqrt(share * (1 - share) / double(report.samples)) * report.processorMs;
    return Format(
        "{:.2f} ms (±{:.2f}) a frame outside the GL driver, of {:.2f} ms of processor time on its "
        "main thread and {:.1f} ms in all its threads",
        report.outsideDriversMs, margin, report.processorMs, report.allThreadsMs);
}

/// How busy the machine was while it was measured, since others may have been using it.
std::string MachineLoad() {
    std::array<double, 3> load{};
    getloadavg(load.data(), 3);
    return Format("The load average over the last minute was {:.1f}, on {} cores.", load[0],
                  std::thread::hardware_concurrency());
}

FrameReport WatchClient(Venue& venue, EnvironmentVariables variables) {
    variables.insert({{"QUARRYSTONE_WINDOW_WIDTH", "1280"},
                      {"QUARRYSTONE_WINDOW_HEIGHT", "720"},
                      {"QUARRYSTONE_GRAPHICS_QUALITY", "4"},
                      {"LIBGL_ALWAYS_SOFTWARE", "1"},
                      {"LP_NUM_THREADS", std::to_string(std::thread::hardware_concurrency())}});
    RunningProgram& client = venue.programs.StartClient("Viewer", {}, variables);
    venue.Pass(10);
    if (!client.Says("Client connected", 1, 0s)) throw std::runtime_error(client.LogText());
    AskForFrames(client);
    const double before = CpuSeconds(client);
    venue.Pass(15);
    FrameReport report = AskForFrames(client);
    report.allThreadsMs = (CpuSeconds(client) - before) * 1000 / (report.perSecond * 15);
    client.End(SIGTERM);
    return report;
}

/// How often the server's log holds that text.
int Count(const RunningProgram& program, std::string_view text) {
    const std::string log = program.LogText();
    return int((log.size() - ReplaceAll(log, text, "").size()) / text.size());
}

double PeakResidentMegabytes(const RunningProgram& program) {
    for (const std::string& line : Split(ReadFile(Format("/proc/{}/status", program.Pid())).value(), '\n')) {
        if (line.starts_with("VmHWM:")) return std::stod(line.substr(6)) * 1024 / 1e6;
    }
    return 0;
}

/// The hostile clients, 20 of each kind at any time, each one that is cut off replaced. They run on a thread
/// and a peer of their own, so that the bots never wait for them: whoever falls behind under the attack is
/// the server.
class Attack {
public:
    Attack(const std::string& backendUrl, int serverPort) : serverPort_(serverPort) {
        const Peer::Scope scope(peer_);
        Service<Settings>().Set("backend.url", backendUrl);
        thread_ = std::jthread([this](const std::stop_token& stop) { Run(stop); });
    }

    int Arrivals() const { return arrivals_; }

private:
    void Run(const std::stop_token& stop) {
        constexpr int ofEachHarm = 20;
        constexpr std::array harms{Harm::flood,   Harm::deaf,      Harm::relayer, Harm::lister,
                                   Harm::bigView, Harm::oversized, Harm::hoarder, Harm::silent};
        const Peer::Scope scope(peer_);
        std::list<Hostile> hostiles;
        auto lastStep = std::chrono::steady_clock::now();
        RunFor(1e9, [&] {
            hostiles.remove_if([](const Hostile& hostile) { return hostile.IsGone(); });
            for (const Harm harm : harms) {
                for (auto count = std::ranges::count(hostiles, harm, &Hostile::Kind); count < ofEachHarm;
                     ++count)
                    hostiles.emplace_back(harm, ++arrivals_, serverPort_);
            }
            for (Hostile& hostile : hostiles) hostile.Update();
            const auto now = std::chrono::steady_clock::now();
            peer_.Step(float(Duration(now - std::exchange(lastStep, now)).count()));
            return !stop.stop_requested();
        });
    }

    int serverPort_;
    Peer peer_{{.name = "hostiles"}};
    std::atomic<int> arrivals_ = 0;
    std::jthread thread_;  ///< Last, so that it ends first.
};

}  // namespace

CrowdResult MeasureCrowd(int visitors, double seconds) {
    CrowdResult result{visitors};
    Traffic traffic;
    {
        Venue venue;
        // A short run of a small crowd must still hear some chat.
        venue.chatInterval = float(std::min(60.0, visitors * seconds / 10));
        AskForFrames(*venue.server);
        venue.Admit(visitors, arrivalsPerSecond);
        const FrameReport arrival = AskForFrames(*venue.server);
        venue.Pass(2);

        venue.traffic = {.chatDelays = std::move(venue.traffic.chatDelays)};
        const double cpuBefore = CpuSeconds(*venue.server);
        venue.Pass(seconds);
        result.cpu_share = float((CpuSeconds(*venue.server) - cpuBefore) / seconds);
        result.frame_p99_ms = float(std::max(arrival.p99Ms, AskForFrames(*venue.server).p99Ms));
        result.rss_mb = float(ResidentMegabytes(*venue.server));
        result.dropped = venue.DroppedCount();
        traffic = std::move(venue.traffic);
    }
    result.down_kb_per_s = float(double(traffic.bytesDown) / 1000 / seconds / visitors);
    result.chat_p99_ms = Percentile99(traffic.chatDelays) * 1000;
    result.floor_cpu_share = float(MeasureFloor(visitors, traffic, seconds));
    return result;
}

void MeasureEmptyServer() {
    constexpr double seconds = 10;
    Venue venue;
    venue.Pass(2);
    const double before = CpuSeconds(*venue.server);
    venue.Pass(seconds);
    fmt::print("An empty server uses {:.1f}% of a core.\n",
               (CpuSeconds(*venue.server) - before) / seconds * 100);
}

void MeasureLoginRush() {
    constexpr int count = 1000;
    Venue venue;
    BackendClient& backend = Service<BackendClient>();
    int succeeded = 0;
    const auto loggedIn = [&](const calls::Login& login) {
        backend.Send(calls::GetUserData{login.playerId}, {backend, [&] { ++succeeded; }}, {},
                     login.sessionToken);
    };
    const auto start = std::chrono::steady_clock::now();
    for (int number = 0; number < count; ++number) {
        const calls::LoginWithDevice call{.deviceId = Format("rush-{}", number),
                                          .titleId = Service<Settings>().Text("backend.title_id")};
        backend.Send(call, {backend, loggedIn});
        if (number % 12 == 11) venue.Pass(0.1);
    }
    const Duration begun = std::chrono::steady_clock::now() - start;
    while (backend.PendingCount() > 0) venue.Pass(0.1);
    fmt::print("Of {} logins begun within {:.1f} s, {} succeeded.\n", count, begun.count(), succeeded);
}

void MeasureClient(const std::string& givenDisplay) {
    Venue venue;
    PrepareViewer(venue, "Viewer");
    const std::string display = givenDisplay.empty() ? venue.programs.StartDisplay(1280, 720) : givenDisplay;
    const FrameReport alone = WatchClient(venue, {{"DISPLAY", display}});
    fmt::print("A client alone at the welcome point draws {:.1f} frames a second, and spends {}.\n",
               alone.perSecond, OutsideDriver(alone));

    venue.area = {{-6, 0, -6}, {6, 0, 12}};  // All of it in view from there.
    venue.Admit(100, 50);
    const FrameReport crowd = WatchClient(venue, {{"DISPLAY", display}});
    fmt::print("With 100 avatars in view it draws {:.1f} frames a second, and spends {}.\n", crowd.perSecond,
               OutsideDriver(crowd));
    fmt::print("{}\n", MachineLoad());
}

void MeasureChurn(int minutes) {
    constexpr int crowd = 500;
    constexpr int turnover = 25;  // Every five seconds.
    Venue venue;
    venue.Admit(crowd, arrivalsPerSecond);
    int dropped = 0;
    for (int minute = 1; minute <= minutes; ++minute) {
        for (int round = 0; round < 12; ++round) {
            for (int leaver = 0; leaver < turnover; ++leaver) {
                dropped += venue.bots.front().WasDropped();
                venue.bots.pop_front();
            }
            venue.Admit(turnover, 5);
        }
        fmt::print("Minute {}: {:.1f} MB, {} dropped\n", minute, ResidentMegabytes(*venue.server),
                   dropped + venue.DroppedCount());
    }
}

void MeasureFullHouse(int visitors) {
    Venue venue;
    venue.fullProfiles = true;
    // Each arrival's profile goes to everyone, so at the bound a crowd that comes as fast as in the other
    // measures would cost the server some 120 MB a second.
    constexpr double slowArrivals = 5;
    venue.Admit(visitors, slowArrivals);
    venue.Pass(2);
    const long before = venue.traffic.bytesDown;
    const auto start = std::chrono::steady_clock::now();
    venue.Admit(1, arrivalsPerSecond);
    const double seconds = Duration(std::chrono::steady_clock::now() - start).count();
    const bool joined = venue.bots.back().IsPlaying();
    const RunningProgram& server = *venue.server;
    fmt::print(
        "A full house of {} whose public profiles are all at the bound ({} bytes, against {} for the usual "
        "visitor): the next visitor {} in {:.1f} s, while the crowd and it heard {:.1f} MB in all; {} "
        "dropped "
        "({} for their backlog, {} by the link timeout).\n",
        visitors, ProfileData::largestPublicView, ToWire(PublicView(BotProfile("Bot 100"))).size(),
        joined ? "got in" : "did not get in", seconds, double(venue.traffic.bytesDown - before) / 1e6,
        venue.DroppedCount(), Count(server, "it does not read what it is sent"),
        Count(server, "Client disconnected."));
}

void MeasureAttack(int seconds) {
    constexpr int players = 500;
    Venue venue;
    venue.Admit(players, arrivalsPerSecond);
    venue.Pass(5);
    const double calm = ResidentMegabytes(*venue.server);
    fmt::print("With {} players: {:.1f} MB\n", players, calm);

    std::optional<Attack> attack;
    attack.emplace(venue.programs.Variable("QUARRYSTONE_BACKEND_URL"),
                   std::stoi(venue.programs.Variable("QUARRYSTONE_SERVER_PORT")));
    double highest = calm;
    double nextReport = 5;
    long heard = venue.traffic.bytesDown;
    AskForFrames(*venue.server);
    const double cpuBefore = CpuSeconds(*venue.server);
    const auto start = std::chrono::steady_clock::now();
    RunFor(seconds, [&] {
        venue.Step();
        highest = std::max(highest, ResidentMegabytes(*venue.server));

        const double passed = Duration(std::chrono::steady_clock::now() - start).count();
        if (passed < nextReport) return true;
        nextReport += 5;
        const RunningProgram& server = *venue.server;
        const FrameReport frames = AskForFrames(*venue.server);
        fmt::print(
            "{:4.0f} s: {:.1f} MB, {:.0f}% of the server's core, {:.1f} frames a second, 99% within {:.0f} "
            "ms; {} of {} players dropped, who each heard {:.1f} KB a second\n"
            "      cut off so far: {} flooding, {} oversized, {} unproved or hoarding, {} deaf ({} for its "
            "backlog); {} hostile clients begun\n"
            "      dropped so far: {} floods of a relayed command, {} lists of held items, {} profiles too "
            "large to share\n",
            passed, ResidentMegabytes(server), (CpuSeconds(server) - cpuBefore) / passed * 100,
            frames.perSecond, frames.p99Ms, venue.DroppedCount(), players,
            double(venue.traffic.bytesDown - std::exchange(heard, venue.traffic.bytesDown)) / 5e3 / players,
            Count(server, "it sends too much"), Count(server, "it announced a packet of"),
            Count(server, "it did not prove its account in time"), Count(server, "Client disconnected."),
            Count(server, "it does not read what it is sent"), attack->Arrivals(),
            Count(server, "it came faster than play sends it"),
            Count(server, "a list of held items that it cannot hold") +
                Count(server, "CmdUpdateActionIDs from connection"),
            Count(server, "public view is larger than"));
        return true;
    });
    const double cpuShare = (CpuSeconds(*venue.server) - cpuBefore) / seconds;
    attack.reset();
    venue.Pass(2);
    fmt::print(
        "Under attack: {:.1f} MB at most as sampled, {:.1f} MB at the peak of the whole run, {:.1f} MB "
        "afterwards; {:.0f}% of the server's core; {} of {} players dropped. {}\n",
        highest, PeakResidentMegabytes(*venue.server), ResidentMegabytes(*venue.server), cpuShare * 100,
        venue.DroppedCount(), players, MachineLoad());
}

}  // namespace qs
