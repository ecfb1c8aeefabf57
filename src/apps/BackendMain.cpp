/*
 * Serves the backend until a signal stops it, or carries out one command on its data and ends.
 * Both ways build the same Backend over the same folder, so the commands act on what the service
 * uses. An unknown command prints the usage and gives status 2.
 */
#include <csignal>
#include <iostream>
#include <iterator>

#include <sys/stat.h>

#include "backend/Backend.h"
#include "backend/HttpService.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"

namespace qs {
namespace {

constexpr const char* usage = R"(Usage: quarrystone-backend [COMMAND]
Without a command, serves until it is interrupted.
  add-staff EMAIL   adds a staff account, or sets its password; the password comes on standard input
  get-title KEY     prints TitleSettings, ConnectionData or TitleData
  set-title KEY     stores the JSON on standard input under that key
)";

void Serve(Backend& backend, const Settings& settings) {
    // Blocked before any thread starts, so that only this one takes them.
    sigset_t stops;
    sigemptyset(&stops);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&stops, signal);
    pthread_sigmask(SIG_BLOCK, &stops, nullptr);

    const std::string& address = settings.Text("backend.listen");
    const HttpService service(backend, address, settings.Int("backend.port", 0, 65535));
    // Asks the service for its port, since the setting may be 0, which names no fixed port.
    Log::Info("The backend listens on {}:{}", address, service.Port());
    int signal = 0;
    // Waits here for one of the blocked signals. Returning then destroys the service before the
    // backend that it was given.
    sigwait(&stops, &signal);
}

int RunBackend(const std::vector<std::string>& arguments) {
    // Must come before the backend is made, as it affects only files created afterwards.
    umask(077);  // The database holds private chats and password hashes.
    const Settings settings;
    Backend backend(settings, Paths::Var());
    // Any number of arguments but two leaves this empty, so "get-title" without a key ends at the
    // usage text.
    const std::string command = arguments.size() == 2 ? arguments[0] : "";
    if (arguments.empty()) {
        Serve(backend, settings);
    } else if (command == "add-staff") {
        std::string password;
        // Takes the first line without its line end.
        std::getline(std::cin, password);
        backend.accounts.AddStaff(arguments[1], password);
    } else if (command == "get-title") {
        std::cout << backend.title.Get(arguments[1]) << '\n';
    } else if (command == "set-title") {
        backend.title.Set(arguments[1], {std::istreambuf_iterator<char>(std::cin), {}});
    } else {
        std::cerr << usage;
        return 2;
    }
    return 0;
}

}  // namespace
}  // namespace qs

int main(int argc, char** argv) { return qs::RunProgram(argc, argv, qs::RunBackend); }
