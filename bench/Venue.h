#pragma once

#include <list>

#include "Bot.h"
#include "support/game/RealPrograms.h"

namespace qs {

struct FrameReport {
    double perSecond = 0;
    double meanMs = 0;
    double p99Ms = 0;
    // Only from a client, which samples its main thread's processor time.
    double processorMs = 0;  ///< A frame's.
    double outsideDriversMs = 0;
    long samples = 0;
    double allThreadsMs = 0;  ///< A frame's processor time in all of the program's threads.
};

/// A program's frame times since it was last asked.
FrameReport AskForFrames(RunningProgram& program);

/// Processor time so far, and resident memory now.
double CpuSeconds(const RunningProgram& program);
double ResidentMegabytes(const RunningProgram& program);

/// Confines a program to the machine's last core.
void PinToOneCore(const RunningProgram& program);

/// Calls `work` about a hundred times a second for that long, or until it answers false.
void RunFor(double seconds, const std::function<bool()>& work);

/// A fresh backend and server, and the bots that visit them.
class Venue {
public:
    Venue();

    /// Lets that many more bots arrive, evenly, and returns when they are in or have given up.
    void Admit(int count, double perSecond);
    void Pass(double seconds);
    /// Lets every bot and the backend's answers move on once.
    void Step();

    int DroppedCount() const;

    Bounds area = {{-60, 0, -20}, {60, 0, 60}};
    float chatInterval = 60;
    bool fullProfiles = false;  ///< Each bot's public view is as large as the server takes.

    RealPrograms programs;
    RunningProgram* server = nullptr;
    Traffic traffic;

private:
    Peer peer_{{.name = "bots"}};
    Peer::Scope scope_{peer_};
    std::chrono::steady_clock::time_point lastStep_ = std::chrono::steady_clock::now();
    int arrivals_ = 0;

public:
    std::list<Bot> bots;  ///< Last, because they need the peer.
};

}  // namespace qs
