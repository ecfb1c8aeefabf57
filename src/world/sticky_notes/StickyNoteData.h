#pragma once

#include "engine/core/Record.h"

namespace qs {

struct StickyNoteData {
    MaybeText stickyNoteId;  ///< Unique among all servers: the backend tells notes apart by it.
    MaybeText ownerBackendID;
    int placedDate = 0;  ///< The digits yyyyMMdd.
    MaybeText owner;
    MaybeText message;
    int upvotes = 0;
    Pose posRot;
};
QS_RECORD(StickyNoteData, stickyNoteId, ownerBackendID, placedDate, owner, message, upvotes, posRot)

/// The two phrases of a note, as indices into their lists.
struct StickyNoteQuotes {
    int quoteChoice01 = 0;
    int quoteChoice02 = 0;
};
QS_RECORD(StickyNoteQuotes, quoteChoice01, quoteChoice02)

}  // namespace qs
