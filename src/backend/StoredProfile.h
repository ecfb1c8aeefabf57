#pragma once

#include <optional>
#include <string>

#include "backend/Calls.h"

namespace qs::stored_profile {

/// A player's own write of its "UserProfile", with the awards that the backend holds put back in: the XP, the
/// level, the balloons and the award signatures are the game server's to write. Throws Refusal when the text
/// is not a JSON object.
std::string KeepAwards(const std::string& sent, const std::optional<std::string>& stored);

/// The stored profile with a game server's awards taken in. Totals never go down and signatures are never
/// lost, so that a late or repeated write changes nothing.
std::string TakeAwards(const std::optional<std::string>& stored, const calls::StoreAwards& awards);

}  // namespace qs::stored_profile
