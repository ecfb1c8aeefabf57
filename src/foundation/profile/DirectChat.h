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
    // Whoever writes to a player adds to what that player's device keeps and stores at the backend, so it
    // keeps only the newest: at most about 3 MB of stored text, and a page of bubbles that costs no frame.
    static constexpr std::size_t keptLines = 50;
    static constexpr std::size_t keptChats = 20;

    MaybeText backendID;
    MaybeText name;
    bool accepted = false;
    Faction faction = Faction::creativeTech;
    std::vector<DirectChatMessage> directChatMessages;
};
QS_RECORD(DirectChat, backendID, name, accepted, faction, directChatMessages)

/// Drops the oldest conversations beyond keptChats, and in each the oldest lines beyond keptLines.
void KeepNewest(std::vector<Shared<DirectChat>>& chats);

}  // namespace qs
