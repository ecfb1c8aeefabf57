/*
 * Writes connection figures into text fields: the queue display whenever an update is raised, the
 * statistics by polling once a second.
 */
#include "foundation/network/ConnectionDisplays.h"

#include "engine/core/Log.h"
#include "engine/net/NetworkClient.h"
#include "engine/ui/Text.h"
#include "foundation/network/PlayerManager.h"
#include "foundation/network/QSNetworkManager.h"

namespace qs {

void UIConnectionQueueDisplay::OnEnable() {
    Listen(QSNetworkManager::OnQueueUpdated, &UIConnectionQueueDisplay::QueueUpdated);
}

void UIConnectionQueueDisplay::QueueUpdated(const QueueUpdate& update) {
    if (update.place == 0) SetEnabled(false);
    queueText->text = Format(
        "There are too many connections at the moment. \nYou are in the queue.\n<size=36>{0}</size>/{1}",
        update.place, update.total);
}

Routine UINetworkStats::KeepRefreshing() {
    for (;;) {
        // Tested on each pass, since the manager may not exist yet; until it does, the texts stay
        // as they are.
        if (PlayerManager::Instance) {
            playerCountText->text = std::to_string(PlayerManager::Instance->numPlayers);
            // Whole milliseconds are taken before the halving: 0.125 s gives 125, then 62.
            pingText->text = Format("{} ms", int(Service<NetworkClient>().RoundTripTime() * 1000) / 2);
        }
        co_await Seconds(1);
    }
}

}  // namespace qs
