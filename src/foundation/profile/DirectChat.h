#pragma once

#include "foundation/profile/Faction.h"

namespace qs {

struct DirectChatMessage {
    MaybeText message;
    bool sender = false;  ///< The profile's owner wrote it.
};
QS_RECORD(DirectChatMessage, message, sender)

/// One private conversation. The ID, the name and the faction are the partner's.
struct DirectChat {
    MaybeText backendID;
    MaybeText name;
    bool accepted = false;
    Faction faction = Faction::creativeTech;
    std::vector<DirectChatMessage> directChatMessages;
};
QS_RECORD(DirectChat, backendID, name, accepted, faction, directChatMessages)

}  // namespace qs
