/*
 * Gives a marker a random colour and moves it with its owner's pointer. The peer with authority
 * picks the colour and sends a command; the handler of that applies it and passes it on by RPC.
 * Other peers start with the synced value they hold.
 */
#include "npc/behaviour/RandomPosition.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "player/avatar/Player.h"

namespace qs {

namespace {

float RandomChannel() { return Random::Float(0.2F, 0.8F); }

/// Channels that differ keep the colour from being a grey.
float ChannelUnlike(float other) {
    // With 0.5 given, only values up to 0.3 or from 0.7 pass. At most 0.4 of the 0.6 range is
    // refused, so the loop can end for any channel.
    float channel = RandomChannel();
    while (std::abs(channel - other) < 0.2F) channel = RandomChannel();
    return channel;
}

}  // namespace

void RandomPosition::OnStart() {
    if (HasAuthority()) {
        const float red = RandomChannel();
        const float green = ChannelUnlike(red);
        // Blue is compared with green alone, so it may come close to red.
        colorVector = Vector3{red, green, ChannelUnlike(green)};
        CmdSetColor(colorVector);
        Run(FollowPointer());
    }
    SetColor(colorVector);
}

void RandomPosition::SetColor(Vector3 colour) {
    playerColour = {colour.x, colour.y, colour.z, 1};
    trail->startColour = trail->endColour = playerColour;
    icon->colour = playerColour;
}

bool RandomPosition::OnScreen(Vector2 position) {
    return Rect{{}, Player::camera->PixelSize()}.Contains(position);
}

Routine RandomPosition::FollowPointer() {
    for (;;) {
        if (const Vector2 pointer = Input::PointerPosition(); OnScreen(pointer)) {
            const Vector3 point = Player::camera->ScreenPointToRay(pointer).origin;
            // Only x and y come from the ray; the marker keeps its own depth.
            object().SetPosition({point.x, point.y, object().Position().z});
        }
        co_await NextFrame();
    }
}

void RandomPosition::HandleCmdSetColor(Vector3 colour) {
    colorVector = colour;
    SetColor(colour);
    Log::Info("Setting color on server {0}", colour.ToText());
    RpcSetColor(colour);
}

void RandomPosition::HandleRpcSetColor(Vector3 colour) {
    colorVector = colour;
    SetColor(colour);
    Log::Info("Setting color on other client {0}", colour.ToText());
}

}  // namespace qs
