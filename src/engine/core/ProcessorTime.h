#pragma once

namespace qs {

/// How the main thread's processor time divides between the program itself and the drivers that it calls.
/// While sampling, a timer on that thread's own processor clock looks every few milliseconds at whether a
/// driver's call is under way; the share of such looks, times the processor time, is the driver's time.
namespace ProcessorTime {

/// Marks a call into a driver for as long as it lives. It costs a few nanoseconds, so it may wrap every call.
class InDriver {
public:
    InDriver();
    ~InDriver();
    InDriver(const InDriver&) = delete;
};

/// On the calling thread, which must be the one that calls drivers; once is enough.
void StartSampling();
bool IsSampling();

struct Split {
    double seconds = 0;      ///< Of the thread's processor time.
    double driverShare = 0;  ///< Of those seconds.
    long samples = 0;
};

/// Since the last call, or since sampling began.
Split Take();

}  // namespace ProcessorTime
}  // namespace qs
