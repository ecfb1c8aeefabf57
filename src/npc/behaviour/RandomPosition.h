#pragma once

#include "engine/net/NetworkComponent.h"
#include "engine/net/RemoteCall.h"
#include "engine/net/Synced.h"

namespace qs {

class SpriteRenderer;
class TrailRenderer;

/// A marker that follows its owner's pointer, in a random colour that is the same on every peer.
class RandomPosition : public NetworkComponent {
public:
    Ref<SpriteRenderer> icon;
    Ref<TrailRenderer> trail;
    Synced<Vector3> colorVector{*this};  ///< Red, green and blue.
    Colour playerColour;

    void SetColor(Vector3 colour);
    static bool OnScreen(Vector2 position);

    QS_COMMAND(CmdSetColor, CallLimit(16, 1, 10), Vector3 colour);  ///< Once, as it starts.
    QS_RPC(RpcSetColor, Vector3 colour);

private:
    void OnStart() override;
    Routine FollowPointer();
};

}  // namespace qs
