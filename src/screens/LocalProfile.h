#pragma once

#include "foundation/profile/ProfileData.h"
#include "foundation/profile/UserProfile.h"
#include "player/avatar/Player.h"

namespace qs {

/// The local player's profile as it is stored. Throws while there is no local player.
inline Shared<ProfileData> LocalProfile() { return Player::localUserProfile->data; }

}  // namespace qs
