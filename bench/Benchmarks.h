#pragma once

#include "engine/core/Record.h"

namespace qs {

/// One size of crowd. Shares are of one core.
struct CrowdResult {
    int visitors = 0;
    float cpu_share = 0;
    float floor_cpu_share = 0;
    float frame_p99_ms = 0;  ///< The worse of the arrival and the time after it.
    float down_kb_per_s = 0;
    float rss_mb = 0;
    float chat_p99_ms = 0;
    int dropped = 0;
};
QS_RECORD(CrowdResult, visitors, cpu_share, floor_cpu_share, frame_p99_ms, down_kb_per_s, rss_mb, chat_p99_ms,
          dropped)

/// Lets the crowd arrive, twenty a second, and then watches it for that long.
CrowdResult MeasureCrowd(int visitors, double seconds);

// These print what they find.

void MeasureEmptyServer();
void MeasureLoginRush();
/// On a virtual screen of its own, unless given a display such as ":51".
void MeasureClient(const std::string& display = "");

/// Memory, minute by minute, while 500 visitors come and go.
void MeasureChurn(int minutes);

/// Memory, drops and the server's core while hostile clients of every kind keep coming among 500 visitors.
void MeasureAttack(int seconds);

/// A crowd whose every profile is as large as the server shares, and one more visitor who comes to it.
void MeasureFullHouse(int visitors);

}  // namespace qs
