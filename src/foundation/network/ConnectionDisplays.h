#pragma once

#include "engine/core/Component.h"
#include "foundation/network/Messages.h"

namespace qs {

class Text;

/// Shows the place in the admission queue, and disables itself on admission.
class UIConnectionQueueDisplay : public Component {
public:
    Ref<Text> queueText;  ///< Rich text.

    void QueueUpdated(const QueueUpdate& update);

private:
    void OnEnable() override;
};

/// The number of players, and half the round trip to the server.
class UINetworkStats : public Component {
public:
    Ref<Text> pingText;
    Ref<Text> playerCountText;

private:
    void OnStart() override { Run(KeepRefreshing()); }
    Routine KeepRefreshing();
};

}  // namespace qs
