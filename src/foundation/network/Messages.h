#pragma once

#include "engine/core/Record.h"

namespace qs {

/// From a client, once: let me in, where I last stood.
struct SpawnMessage {
    Vector3 position;
    Vector3 localEulerAngles;
    MaybeText backendID;
};
QS_RECORD(SpawnMessage, position, localEulerAngles, backendID)

/// To a client: you are in, and your player object follows.
struct JoinMessage {};
QS_RECORD(JoinMessage)

struct QueueUpdate {
    int place = 0;  ///< 1 is next; 0 is being let in.
    int total = 0;
};
QS_RECORD(QueueUpdate, place, total)

}  // namespace qs
