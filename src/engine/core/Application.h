#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"

namespace qs {

enum class Platform { Desktop, Android, IOS };

/// The running program, as the current peer sees it.
class Application {
public:
    static inline StaticEvent<bool> OnFocusChanged;

    /// Raised once, while the scene is still whole. Frames go on for as long as a HoldQuit asks.
    static inline StaticEvent<> OnQuitting;

    static inline PeerLocal<int> targetFrameRate{[] { return 60; }};

    /// Set by a renderer: the first SIGUSR1 starts sampling where the main thread's processor time goes, and
    /// later reports give the share that the drivers had.
    static inline PeerLocal<bool> samplesDrivers;

    static constexpr std::string_view productName = "Quarrystone";

    /// "1.4.2". A test may give a peer another.
    static PeerLocal<std::string> version;

    static const std::vector<std::string>& Arguments();
    static bool HasArgument(std::string_view argument);

    /// From the setting `platform`.
    static Platform CurrentPlatform();
    static bool IsMobile() { return CurrentPlatform() != Platform::Desktop; }

    static bool HasFocus();
    static void SetFocus(bool focused);

    static void Quit(int exitCode = 0);
    static bool IsQuitting();

    /// The window's close button, or the desktop asking it to close: quits, unless somebody listens, who
    /// then decides. SIGINT, SIGTERM and SIGHUP are no such request, and always quit.
    static void RequestClose();
    static inline StaticEvent<> OnCloseRequested;

    /// Keeps frames running after Quit while `isBusy` holds and its owner lives, for a few seconds at most:
    /// time for a last write to be answered.
    static void HoldQuit(const Object& owner, std::function<bool()> isBusy);

    /// Quit was asked for and nothing holds it any longer.
    static bool HasFinished();

    /// Steps the peer in real time until it has finished; SIGINT, SIGTERM and SIGHUP quit it, and SIGUSR1
    /// logs its frame times since the last SIGUSR1 (see samplesDrivers). Gives the exit code.
    static int RunLoop(Peer& peer);
};

/// The body of every main(): what `program` throws becomes one line and exit code 1.
int RunProgram(int argc, char** argv, const std::function<int(std::vector<std::string> arguments)>& program);

}  // namespace qs
