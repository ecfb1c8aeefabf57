/*
 * Shows the NPC on a client: each physics step turns its change of position into a walking speed
 * for the animator, and remote calls set its poses and its visibility. OnStartClient removes the
 * path follower, since the server does the moving, and starts the idle gestures for an NPC that
 * has a figure. NPCLoaded works on the renderers present when it is called, so the dressing has to
 * come first.
 */
#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/navigation/PathFollower.h"
#include "engine/render/LodGroup.h"
#include "engine/render/MeshRenderer.h"
#include "npc/behaviour/NPCControl.h"
#include "npc/registry/NPCProfile.h"
#include "player/avatar/Player.h"
#include "world/map/Map.h"

namespace qs {

void NPCControl::OnStartClient() {
    if (agent) agent->DestroyNow();
    _anim->speed = 0.75F;
    // Otherwise the first physics step would measure a leap from a place where the NPC never
    // stood.
    previousPosition = object().Position();
    if (HasFigure()) Run(IdleGestures());
    if (userOnline) SetUserOnline(true);
    Listen(Player::OnLocalPlayerConnected, [this] { Run(ForceFloorCheck([this] { CheckOwnFloor(); })); });
}

bool NPCControl::HasFigure() const { return nPCProfile->_npcType != NPCProfile::NPCType::CustomNPC; }

void NPCControl::OnPhysicsStep() {
    if (!IsClient()) return;
    CheckOwnFloor();
    if (shouldWander && _anim->IsEnabled()) AnimateWalk();
}

void NPCControl::CheckOwnFloor() {
    CheckFloor(object(), withinCharacterHeightLow, withinCharacterHeightHigh);
}

void NPCControl::AnimateWalk() {
    constexpr float share = Time::physicsStep / 0.15F;
    const Vector3 position = object().Position();
    // Only movement along its own facing counts: a sidestep adds nothing, and a step back is
    // negative and ends as 0 in the clamp below.
    smoothedMotion = Lerp(smoothedMotion, Dot(position - previousPosition, object().Forward()), share);
    previousPosition = position;
    if (!HasFigure()) return;

    const float speed = smoothedMotion / Time::physicsStep;
    const float shown = Lerp(previousSpeed, speed, share);
    // Even a slow walk gets 0.2 on top, so 0.3 is shown as 0.5, while anything under 0.01 gets no
    // such lift and the NPC stands still.
    _anim->SetFloat("VelocityZ", Clamp01(shown >= 0.01F ? shown + 0.2F : shown));
    previousSpeed = speed;
}

Routine NPCControl::IdleGestures() {
    for (;;) {
        const float wait = Random::Float(5, 10);
        const Vector2 to{float(Random::Int(-1, 2)), float(Random::Int(-1, 2))};
        const Vector2 from{_anim->GetFloat("Hand"), _anim->GetFloat("Draw")};
        for (float progress = 0; progress < 1 && _anim->IsEnabled();) {
            // At 1.5 per second a blend takes about two thirds of a second. A disabled animator
            // ends it early, and the wait below still keeps the endless loop from spinning.
            progress += 1.5F * Time::Delta();
            _anim->SetFloat("Hand", Lerp(from.x, to.x, progress));
            _anim->SetFloat("Draw", Lerp(from.y, to.y, progress));
            co_await NextFrame();
        }
        co_await Seconds(wait);
    }
}

void NPCControl::NPCLoaded() {
    if (LODGroup) {
        LodGroup::Level& nearest = LODGroup->levels.at(0);
        for (MeshRenderer* piece : object().FindAllInChildren<MeshRenderer>()) {
            nearest.renderers.emplace_back(piece);
            piece->castShadows = false;
        }
        nearest.screenHeight = 0.02F;
        LODGroup->size = 3.5F;
    }
    // The place is sampled just once, so this is left to NPCs that do not wander away from it.
    if (!shouldWander) SampleMap();
}

void NPCControl::SampleMap() {
    // A place name of fewer than six characters leaves the shadows on.
    if (TextLength(Map::Instance()->GetLocationNameAtPosition(object().Position())) < 6) return;
    for (Renderer* renderer : object().FindAllInChildren<Renderer>()) renderer->castShadows = false;
}

void NPCControl::HandleRpcUpdateAnimatorBool(const MaybeText& key, bool value) { _anim->SetBool(key, value); }

void NPCControl::HandleRpcUpdateAnimatorInt(const MaybeText& key, int value) {
    _anim->SetInteger(key, value);
}

void NPCControl::HandleRpcUserOnlineStarted() { SetUserOnline(true); }

void NPCControl::HandleRpcUserOnlineCanceled() { SetUserOnline(false); }

}  // namespace qs
