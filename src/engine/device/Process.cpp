#include "engine/device/Process.h"

#include <array>
#include <csignal>
#include <thread>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include "engine/device/FileHandle.h"

namespace qs {
namespace {

/// The child's ID, or -1. It gets none of our files, and a session of its own so that Ctrl-C spares it.
pid_t Spawn(const CommandLine& command, const FileHandle& output, char* const* environment) {
    std::vector<char*> arguments;
    for (const std::string& argument : command) arguments.push_back(const_cast<char*>(argument.c_str()));
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    for (int stream = 0; stream < 3; ++stream)
        posix_spawn_file_actions_addopen(&files, stream, "/dev/null", O_RDWR, 0);
    if (output) posix_spawn_file_actions_adddup2(&files, output.Get(), STDOUT_FILENO);
    posix_spawn_file_actions_addclosefrom_np(&files, 3);

    sigset_t ignoredByUs;
    sigemptyset(&ignoredByUs);
    sigaddset(&ignoredByUs, SIGPIPE);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setsigdefault(&attributes, &ignoredByUs);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGDEF);

    pid_t child = -1;
    const int error = posix_spawnp(&child, arguments[0], &files, &attributes, arguments.data(), environment);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&files);
    return error == 0 ? child : -1;
}

}  // namespace

std::string OutputOf(const CommandLine& command) {
    std::array<int, 2> ends{};
    if (pipe2(ends.data(), O_CLOEXEC) != 0) return {};
    const FileHandle reading(ends[0]);
    char* const noVariables[] = {nullptr};
    const pid_t child = Spawn(command, FileHandle(ends[1]), noVariables);
    if (child < 0) return {};

    std::string output;
    std::array<char, 4096> buffer;
    for (ssize_t count; (count = TEMP_FAILURE_RETRY(read(reading.Get(), buffer.data(), buffer.size()))) > 0;)
        output.append(buffer.data(), std::size_t(count));
    waitpid(child, nullptr, 0);
    return output;
}

bool Launch(const CommandLine& command) {
    const pid_t child = Spawn(command, FileHandle(), environ);
    if (child < 0) return false;
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();  // Leaves no zombie.
    return true;
}

}  // namespace qs
