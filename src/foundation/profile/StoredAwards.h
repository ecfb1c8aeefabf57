#pragma once

#include "engine/core/RecordJson.h"

namespace qs {

/// What game servers have paid an account, as its stored "UserProfile" holds it under the keys "level", "XP",
/// "balloonsPopped" and "XPHistory". Only a server's key writes these; a player's own write keeps them. The
/// backend and the game server both read and write them through this one record.
struct StoredAwards {
    float level = 0;  ///< Goes with the XP.
    int XP = 0;
    int balloonsPopped = 0;
    std::vector<std::string> signatures;

    /// Reads each award key on its own, so that a profile broken elsewhere still gives its awards. A key that
    /// is missing or of the wrong type reads as no award; text that is no JSON object holds none.
    static StoredAwards ReadFrom(const Json& profile);
    static StoredAwards ReadFrom(const std::string& profileText);

    /// Sets the four keys of the profile, a JSON object.
    void WriteInto(Json& profile) const;

    /// The larger XP with its level, the larger balloon count, and the signatures of both: these first, then
    /// those of `other` that are new. So that a late or repeated write never takes an award away.
    StoredAwards KeptWith(const StoredAwards& other) const;
};
QS_RECORD(StoredAwards, level, XP, balloonsPopped, signatures)

}  // namespace qs
