/*
 * Trims a profile's direct chats in place, first whole conversations and then the lines within
 * those that stay.
 */
#include "foundation/profile/DirectChat.h"

namespace qs {

void KeepNewest(std::vector<Shared<DirectChat>>& chats) {
    // Nulls go first, so that they take none of the kept places and the loop can dereference each
    // chat.
    std::erase(chats, nullptr);
    if (chats.size() > DirectChat::keptChats)
        chats.erase(chats.begin(), chats.end() - std::ptrdiff_t(DirectChat::keptChats));
    for (const Shared<DirectChat>& chat : chats) {
        auto& lines = chat->directChatMessages;
        if (lines.size() > DirectChat::keptLines)
            lines.erase(lines.begin(), lines.end() - std::ptrdiff_t(DirectChat::keptLines));
    }
}

}  // namespace qs
