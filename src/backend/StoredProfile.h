#pragma once

#include <optional>
#include <string>

#include "backend/Calls.h"

namespace qs {
struct ProfileData;
}

namespace qs::stored_profile {

/// A player's own "UserProfile", read as the game reads it. Throws Refusal when the text is not a JSON object
/// or a field that the game knows has the wrong type, since the game would then read none of it.
Shared<ProfileData> ReadPlayersOwn(const std::string& sent);

/// A stored profile as the game reads it; null for none, or one that the game cannot read.
Shared<ProfileData> ReadGamesOwn(const std::optional<std::string>& stored);

/// A player's own write, with the awards that the backend holds put back in: the XP, the level, the balloons
/// and the award signatures are the game server's to write. Throws Refusal when the text is not a JSON
/// object.
std::string KeepAwards(const std::string& sent, const std::optional<std::string>& stored);

/// A game server's write of a whole profile, such as after a reset, with the larger of its awards and those
/// stored.
std::string KeepLargerAwards(const std::string& sent, const std::optional<std::string>& stored);

/// The stored profile with a game server's awards taken in. Totals never go down and signatures are never
/// lost, so that a late or repeated write changes nothing.
std::string TakeAwards(const std::optional<std::string>& stored, const StoredAwards& awards);

}  // namespace qs::stored_profile
