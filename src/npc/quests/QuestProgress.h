#pragma once

#include "engine/core/Record.h"

namespace qs {

struct QuestProgress {
    MaybeText questID;
    MaybeList<bool> isCompletes;  ///< The quest itself, then each of its steps.
};
QS_RECORD(QuestProgress, questID, isCompletes)

}  // namespace qs
