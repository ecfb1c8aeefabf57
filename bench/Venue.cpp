/*
 * Sets up a backend and a server as real programs, drives bots against them from this one thread,
 * and reads how the programs fare from outside. Admit and Pass both go through RunFor, which calls
 * Step about every 10 ms; bots and the peer move only inside Step, so nothing advances between
 * those calls. The measuring functions take any running program, and get their numbers from its
 * log, its processor clock and /proc.
 */
#include "Venue.h"

#include <csignal>
#include <thread>

#include <sched.h>

#include "backend/Backend.h"
#include "engine/core/Paths.h"
#include "engine/core/Settings.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "foundation/account/TitleSettings.h"

namespace qs {

using std::chrono::steady_clock;

FrameReport AskForFrames(RunningProgram& program) {
    // Taken before the signal goes out, so that the search below skips reports from earlier calls.
    const std::size_t known = program.LogText().size();
    kill(program.Pid(), SIGUSR1);
    FrameReport report;
    const bool answered = Eventually(
        [&] {
            const std::string log = program.LogText();
            const std::size_t line = log.find("Frames: ", known);
            // The log may be read while the line is still being written; without its line end it
            // counts as no answer yet.
            const std::size_t end = line == log.npos ? log.npos : log.find('\n', line);
            if (end == log.npos) return false;
            const std::string text = log.substr(line, end - line);
            // This part is optional. A report without it leaves the processor fields at 0 and is
            // still a full answer.
            const std::size_t split = text.find("; processor");
            if (split != text.npos)
                std::sscanf(&text[split], "; processor %lf ms a frame, %lf ms outside drivers in %ld samples",
                            &report.processorMs, &report.outsideDriversMs, &report.samples);
            // All three numbers must be read, otherwise the log is looked at again until the 30
            // seconds are over.
            return std::sscanf(text.c_str(), "Frames: %lf a second, mean %lf ms, 99%% within %lf",
                               &report.perSecond, &report.meanMs, &report.p99Ms) == 3;
        },
        30s);
    if (!answered) throw std::runtime_error("A program has stopped answering:\n" + program.LogText());
    return report;
}

double CpuSeconds(const RunningProgram& program) {
    // The clock of a whole process adds up the time of all its threads, so it can run faster than
    // real time.
    clockid_t clock = 0;
    timespec time{};
    if (clock_getcpuclockid(program.Pid(), &clock) != 0 || clock_gettime(clock, &time) != 0)
        throw std::runtime_error("A program has gone.");
    return double(time.tv_sec) + double(time.tv_nsec) * 1e-9;
}

double ResidentMegabytes(const RunningProgram& program) {
    // The second field of statm is the resident size in pages, hence the page size as a factor.
    const auto pages = Split(ReadFile(Format("/proc/{}/statm", program.Pid())).value(), ' ');
    return std::stod(pages.at(1)) * double(sysconf(_SC_PAGESIZE)) / 1e6;
}

void PinToOneCore(const RunningProgram& program) {
    cpu_set_t cores;
    CPU_ZERO(&cores);
    CPU_SET(std::thread::hardware_concurrency() - 1, &cores);
    sched_setaffinity(program.Pid(), sizeof cores, &cores);
}

void RunFor(double seconds, const std::function<bool()>& work) {
    const auto end = steady_clock::now() + Duration(seconds);
    // The pause counts from the start of a turn, not its end. Work of 4 ms is followed by 6 ms of
    // sleep, and work of 10 ms or more by none.
    for (auto now = steady_clock::now(); now < end && work(); now = steady_clock::now())
        std::this_thread::sleep_until(now + 10ms);
}

Venue::Venue() {
    // Every bot comes from this one address, and the attack keeps making accounts.
    programs.StartBackend({{"QUARRYSTONE_BACKEND_NEW_ACCOUNTS_PER_HOUR", "1000000"}});
    Service<Settings>().Set("backend.url", programs.Variable("QUARRYSTONE_BACKEND_URL"));
    // Opens the backend's data folder from this process, so the title settings can be changed
    // without a staff login. This is done before the server starts, so it finds them in place.
    Backend operatorsView(Service<Settings>(), programs.Folder() / "var");
    auto title = FromJson<TitleSettings>(Json::Parse(operatorsView.title.Get("TitleSettings")));
    title.queueLimit = 2000;
    title.serverMessagesData->serverMessages.clear();
    operatorsView.title.Set("TitleSettings", ToJson(title).ToText());

    server = &programs.StartServer();
    PinToOneCore(*server);
}

void Venue::Step() {
    const auto now = steady_clock::now();
    // The peer gets the real time since the last Step, whoever called it, so uneven turns do not
    // slow its clock.
    peer_.Step(float(Duration(now - std::exchange(lastStep_, now)).count()));
    for (Bot& bot : bots) bot.Update();
}

void Venue::Pass(double seconds) {
    RunFor(seconds, [this] {
        Step();
        return true;
    });
}

void Venue::Admit(int count, double perSecond) {
    const int port = std::stoi(programs.Variable("QUARRYSTONE_SERVER_PORT"));
    const auto start = steady_clock::now();
    int added = 0;
    // Allows the time that the arrivals take and 60 seconds more: 500 bots at 10 a second get 110
    // seconds.
    RunFor(count / perSecond + 60, [&] {
        // Adds all bots that are due by now, so a slow turn is made up for in the next. At 10 a
        // second the first comes at once, and after 0.25 s the bound is 2.5, which makes three.
        for (; added < count && added <= Duration(steady_clock::now() - start).count() * perSecond; ++added) {
            bots.emplace_back(++arrivals_, port, area, chatInterval, traffic, fullProfiles);
        }
        Step();
        // Goes on while bots are still to come or one is neither playing nor dropped. Bots from
        // earlier calls count too.
        return added < count ||
               std::ranges::any_of(
                   bots, [](const Bot& bot) { return !bot.IsPlaying() && !bot.WasDropped(); });
    });
}

int Venue::DroppedCount() const {
    // A bot that never got in counts as well, not only one that was thrown out.
    return int(
        std::ranges::count_if(bots, [](const Bot& bot) { return bot.WasDropped() || !bot.IsPlaying(); }));
}

}  // namespace qs
