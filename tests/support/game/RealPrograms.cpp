/*
 * Runs the built programs as child processes and ends them with the test. RealPrograms chooses
 * ports and a folder, hands them to each program as environment variables and gives each its own
 * log there; a RunningProgram owns one child from fork to wait. The log is also how the test
 * learns the state of a program: the Start methods wait for a certain line in it. The client reads
 * secrets from the folder that the backend is given, so the backend comes first.
 */
#include "support/game/RealPrograms.h"

#include <csignal>
#include <thread>

#include <fcntl.h>
#include <netinet/in.h>
#include <sys/prctl.h>
#include <sys/wait.h>

#include "engine/core/Paths.h"
#include "engine/core/Strings.h"

namespace qs {
namespace {

// The pointers lead into the strings themselves, so the texts must outlive them and stay
// unchanged. The null at the end is how execve finds the end of a list.
std::vector<char*> NullTerminated(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (std::string& text : texts) pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

/// The test's own, without whatever would point the programs at the tester's real state or desktop.
std::vector<std::string> EnvironmentWith(const EnvironmentVariables& variables) {
    std::vector<std::string> lines;
    for (char** line = environ; *line; ++line) {
        const std::string name = Split(*line, '=')[0];
        const bool isPersonal = name.starts_with("QUARRYSTONE_") || name == "DBUS_SESSION_BUS_ADDRESS" ||
                                name == "WAYLAND_DISPLAY";
        // A variable that the caller sets is left out here, so that it does not stand in the list
        // twice.
        if (!isPersonal && !variables.contains(name)) lines.emplace_back(*line);
    }
    for (const auto& [name, value] : variables) lines.push_back(name + "=" + value);
    return lines;
}

bool CanBind(int type, int port) {
    const int socket = ::socket(AF_INET, type, 0);
    if (socket < 0) return false;
    const sockaddr_in address{AF_INET, htons(std::uint16_t(port)), {htonl(INADDR_LOOPBACK)}};
    const bool bound = bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    close(socket);
    return bound;
}

}  // namespace

int FreePort() {
    // Below the range from which the system picks ports for outgoing connections.
    for (;;) {
        const auto dice = Random::SecureBytes(2);
        // Two bytes give 0 to 65535, folded into 10000 to 19999: bytes 200 and 10 make 51210, and
        // so port 11210. It must be free for TCP and for UDP, as callers use it for either.
        const int port = 10'000 + (dice[0] * 256 + dice[1]) % 10'000;
        if (CanBind(SOCK_STREAM, port) && CanBind(SOCK_DGRAM, port)) return port;
    }
}

bool Eventually(const std::function<bool()>& condition, Duration limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    // The condition is tested at least once, even with a limit of zero.
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(20ms);
    }
    return true;
}

RunningProgram::RunningProgram(const std::vector<std::string>& command, const EnvironmentVariables& variables,
                               std::filesystem::path log)
    : log_(std::move(log)) {
    // The lists are complete before the fork, because the child of a process with several threads
    // should not allocate memory: another thread may have held the lock at that moment.
    std::vector<std::string> words = command;
    std::vector<std::string> lines = EnvironmentWith(variables);
    const std::vector<char*> arguments = NullTerminated(words);
    const std::vector<char*> environment = NullTerminated(lines);
    // The descriptor closes itself at execve, while its two copies below stay open. Both share one
    // position in the file, so output and errors do not overwrite each other.
    const int output = open(log_.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    if (output < 0) throw std::runtime_error("cannot write " + log_.string());
    pid_ = fork();
    if (pid_ == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);  // A test that crashes leaves nothing running.
        dup2(output, STDOUT_FILENO);
        dup2(output, STDERR_FILENO);
        // Returns only when it fails. The child then leaves by _exit, so that it neither flushes
        // the test's buffers nor runs its exit handlers, and End gives 127.
        execve(arguments[0], arguments.data(), environment.data());
        _exit(127);
    }
    close(output);
    // No destructor runs for an object whose constructor throws, so End never gets the pid -1,
    // which kill would take for every process it may signal.
    if (pid_ < 0) throw std::runtime_error("cannot start " + command[0]);
}

RunningProgram::~RunningProgram() { End(SIGKILL); }

std::string RunningProgram::LogText() const { return ReadFile(log_).value_or(""); }

testing::AssertionResult RunningProgram::Says(std::string_view text, int times, Duration limit) {
    const auto hasSaidIt = [&] {
        const std::string log = LogText();
        // Counts by the length that goes missing: with "ready" twice, a log of 40 characters
        // shrinks to 30, and 10 is at least 2 times 5.
        return log.size() - ReplaceAll(log, text, "").size() >= times * text.size();
    };
    // A program that has ended will say no more, so the wait stops early. The log is read once
    // more afterwards, as the last words may have come after the previous look.
    Eventually([&] { return hasSaidIt() || HasEnded(WNOHANG); }, limit);
    if (hasSaidIt()) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "It did not say '" << text << "':\n" << LogText();
}

int RunningProgram::End(int signal) {
    // Signals only a child that has not been waited for, since its pid may belong to another
    // process afterwards. The next line then blocks until it is gone.
    if (!HasEnded(WNOHANG)) kill(pid_, signal);
    HasEnded(0);
    return exitCode_.value_or(-1);
}

bool RunningProgram::HasEnded(int waitFlags) {
    int status = 0;
    // A child can be waited for only once, so its code is kept. Leaving with 3 gives 3; death by a
    // signal gives -1.
    if (!exitCode_ && waitpid(pid_, &status, waitFlags) == pid_)
        exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return exitCode_.has_value();
}

RealPrograms::RealPrograms() {
    const std::string backendPort = std::to_string(FreePort());
    variables_ = {{"QUARRYSTONE_VAR", Folder() / "var"},
                  {"QUARRYSTONE_BACKEND_PORT", backendPort},
                  {"QUARRYSTONE_BACKEND_URL", "http://127.0.0.1:" + backendPort},
                  {"QUARRYSTONE_SERVER_PORT", std::to_string(FreePort())}};
}

RealPrograms::~RealPrograms() {
    const char* shots = std::getenv("QUARRYSTONE_SHOTS");
    // Logs are kept only for a failed test and when a folder is named for them. The programs are
    // members, which end after this body, so they may still be running during the copy.
    if (!shots || !testing::Test::HasFailure()) return;
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(Folder(), ignored)) {
        if (entry.path().extension() == ".log")
            std::filesystem::copy_file(entry.path(), std::filesystem::path(shots) / entry.path().filename(),
                                       std::filesystem::copy_options::overwrite_existing, ignored);
    }
}

RunningProgram& RealPrograms::Start(std::vector<std::string> command, EnvironmentVariables variables) {
    // An absolute path on the right replaces the left side, so "/usr/bin/Xvfb" stays as it is
    // while a bare name is looked for in the install folder.
    command[0] = Paths::Install() / "bin" / command[0];
    // Insert leaves existing keys alone, so the caller's values win over the shared ones.
    variables.insert(variables_.begin(), variables_.end());
    const std::string log =
        Format("{}-{}.log", programs_.size(), std::filesystem::path(command[0]).filename().string());
    return programs_.emplace_back(command, variables, Folder() / log);
}

std::string RealPrograms::StartDisplay(int width, int height) {
    // It picks a free number itself, unless one is chosen, and prints it on a line of its own when it is
    // ready. It stays as it is when its last client leaves, since a test may open a window again.
    std::vector<std::string> command{"/usr/bin/Xvfb", "-displayfd", "1", "-noreset", "-nolisten", "tcp"};
    if (const char* chosen = std::getenv("QUARRYSTONE_TEST_DISPLAY"))
        command.insert(command.begin() + 1, chosen);
    command.insert(command.end(), {"-screen", "0", Format("{}x{}x24", width, height)});
    // Descriptor 1 leads to the log, so the display's number is read from there.
    const RunningProgram& server = Start(command);
    std::optional<int> number;
    EXPECT_TRUE(Eventually([&] {
        for (const std::string& line : Split(server.LogText(), '\n'))
            number = number ? number : ParseInt(line);
        return number.has_value();
    }));
    return Format(":{}", number.value());
}

RunningProgram& RealPrograms::StartBackend(EnvironmentVariables variables) {
    RunningProgram& backend = Start({"quarrystone-backend"}, std::move(variables));
    EXPECT_TRUE(backend.Says("listens on"));
    return backend;
}

RunningProgram& RealPrograms::StartServer(std::vector<std::string> arguments,
                                          EnvironmentVariables variables) {
    arguments.insert(arguments.begin(), "quarrystone-server");
    RunningProgram& server = Start(std::move(arguments), std::move(variables));
    EXPECT_TRUE(server.Says("Server Ready."));
    return server;
}

RunningProgram& RealPrograms::StartClient(const std::string& name, std::vector<std::string> arguments,
                                          EnvironmentVariables variables) {
    const auto secret = [&](const char* file) {
        return ReadFile(Folder() / "var/secrets" / file).value_or("");
    };
    // These are defaults, which the caller's variables override. Only a DISPLAY given by the
    // caller brings a window on X; one inherited from the test's environment does not count here,
    // and the client then draws offscreen.
    variables.insert({{"QUARRYSTONE_HOME", Folder() / name},
                      {"HOME", Folder() / name},
                      {"QUARRYSTONE_CLIENT_TITLE_SCREEN", "false"},
                      {"QUARRYSTONE_CLIENT_INTRO_SECONDS", "0"},
                      {"QUARRYSTONE_WINDOW_WIDTH", "480"},
                      {"QUARRYSTONE_WINDOW_HEIGHT", "270"},
                      {"QUARRYSTONE_PHOTOS_ACCESS_KEY", secret("photos-access-key")},
                      {"QUARRYSTONE_PHOTOS_SECRET_KEY", secret("photos-secret-key")},
                      {"SDL_VIDEODRIVER", variables.contains("DISPLAY") ? "x11" : "offscreen"},
                      {"ALSOFT_DRIVERS", "null"},
                      {"LP_NUM_THREADS", "2"}});
    arguments.insert(arguments.begin(), "quarrystone");
    return Start(std::move(arguments), std::move(variables));
}

}  // namespace qs
