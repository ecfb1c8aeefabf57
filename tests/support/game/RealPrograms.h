#pragma once

#include <list>
#include <map>

#include "support/TempFolder.h"
#include "support/TestPeer.h"

namespace qs {

using EnvironmentVariables = std::map<std::string, std::string>;

/// A program that a test has started, with its output in a file. It is killed when this goes.
class RunningProgram {
public:
    RunningProgram(const std::vector<std::string>& command, const EnvironmentVariables& variables,
                   std::filesystem::path log);
    RunningProgram(const RunningProgram&) = delete;
    ~RunningProgram();

    int Pid() const { return pid_; }
    std::string LogText() const;

    /// Waits until its log holds the text that many times. A failure shows the log.
    testing::AssertionResult Says(std::string_view text, int times = 1, Duration limit = 120s);

    /// Sends the signal, if any, and gives the exit code; -1 for a death by a signal.
    int End(int signal);

private:
    bool HasEnded(int waitFlags);

    std::filesystem::path log_;
    int pid_ = -1;
    std::optional<int> exitCode_;
};

/// The real backend, server and clients on free loopback ports, with their state in a folder of their own.
class RealPrograms {
public:
    RealPrograms();
    /// When a test has failed and QUARRYSTONE_SHOTS names a folder, copies every log there first.
    ~RealPrograms();

    /// Each of these two returns once its program is ready.
    RunningProgram& StartBackend(EnvironmentVariables variables = {});
    RunningProgram& StartServer(std::vector<std::string> arguments = {}, EnvironmentVariables variables = {});

    /// Draws with real GL but needs no display, unless `variables` name one. Its name is its home.
    RunningProgram& StartClient(const std::string& name, std::vector<std::string> arguments = {},
                                EnvironmentVariables variables = {});

    /// Any program of the build by its name, or any other by its path.
    RunningProgram& Start(std::vector<std::string> command, EnvironmentVariables variables = {});

    /// A virtual screen of that size; gives the value for DISPLAY. QUARRYSTONE_TEST_DISPLAY may name its
    /// number, such as ":11", to watch it.
    std::string StartDisplay(int width, int height);

    const std::filesystem::path& Folder() const { return folder_.path; }
    const std::string& Variable(const std::string& name) const { return variables_.at(name); }

private:
    TempFolder folder_;
    EnvironmentVariables variables_;
    std::list<RunningProgram> programs_;
};

/// A loopback port that was free for TCP and UDP a moment ago.
int FreePort();

/// Polls in real time.
bool Eventually(const std::function<bool()>& condition, Duration limit = 120s);

}  // namespace qs
