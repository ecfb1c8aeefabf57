#pragma once

#include "engine/net/NetworkComponent.h"
#include "engine/net/RemoteCall.h"

namespace qs {

class Animator;

/// Plays a player's emotes on every client. The sender too waits for the server's call.
class Emotions : public NetworkComponent {
public:
    struct EmoteAudioId {
        std::string eventClip;
        int id = 0;
    };

    Ref<Animator> emoteAnimator;
    Ref<SceneObject> spriteTransform;  ///< Optional; kept facing the camera.
    std::vector<EmoteAudioId> audioClips;

    void Emote(int id) { CmdSetEmote(id); }

    /// A click on an emote plays it for everyone; a person clicks a few a second at most.
    QS_COMMAND(CmdSetEmote, CallLimit(8, 2, 20), int id);
    QS_RPC(RpcSetEmote, int id);

private:
    void OnFrame() override;
};

}  // namespace qs
