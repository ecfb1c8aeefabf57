/*
 * Works out each frame what an avatar is doing and passes it to the animator, the lean of the
 * model and the effects. The same code serves the local avatar and remote copies, so most
 * questions have two sources: the player's own state, and what the network has delivered, such as
 * movement and held items. OnFrame depends on its order: StanceAt brings airTime up to date, and
 * ShowEffects reads it afterwards.
 */
#include "campus/player/AvatarAnimation.h"

#include "campus/player/AvatarLayers.h"
#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/net/NetworkTransform.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/ParticleSystem.h"
#include "foundation/profile/UserProfile.h"
#include "player/avatar/Player.h"
#include "player/effects/DashTrails.h"
#include "player/effects/Level_Up_XP_Controller.h"
#include "player/effects/PlayerFootStepAudio.h"
#include "player/wardrobe/SkeletonConnections.h"
#include "world/items/SetItemActionID.h"

namespace qs {
namespace {

constexpr int dashShoesAction = 7;
constexpr int balloonAction = 8;
constexpr float onlyADashIsFaster = 10;

}  // namespace

void AvatarAnimation::OnCreate() {
    player = object().Get<Player>();
    networkTransform = object().Get<NetworkTransform>();
}

void AvatarAnimation::OnFrame() {
    const Vector3 velocity = player->rigidbody ? player->rigidbody->velocity : networkTransform->Velocity();
    const Stance stance = StanceAt(velocity);
    // Height is left out, so falling does not count as running, and the value is eased so that
    // uneven network movement does not make the gait jump. Climb below gets the raw vertical
    // speed.
    shownSpeed = Lerp(shownSpeed, velocity.WithY(0).Length(), Damp(20, Time::Delta()));

    Animator& animator = *player->animator;
    animator.SetInteger("Stance", int(stance));
    animator.SetInteger("Hands", int(HandsIn(stance)));
    animator.SetFloat("Speed", shownSpeed);
    animator.SetFloat("Climb", velocity.y);
    Lean(stance == Stance::Driving ? -shownSpeed / 3 : shownSpeed);
    ShowEffects(stance, shownSpeed);
    WatchLevel();
}

/// A client that joins late is told what is held, and nothing of the animator.
bool AvatarAnimation::Shows(int actionID) const {
    const SetItemActionID& held = *player->actionIDItems;
    // The entries of currentItems are indexes into itemIDs, not action numbers.
    return std::ranges::any_of(held.currentItems,
                               [&](int index) { return held.itemIDs[index].actionID == actionID; });
}

bool AvatarAnimation::IsOnTheGround() {
    if (player->IsLocalPlayer()) return player->isGrounded;
    const Vector3 feet = object().Position();
    // The ray starts half a unit above the feet, so ground slightly higher than them is still
    // found. With a length of 4 it reaches 3.5 below them, which is the height assumed when it
    // hits nothing.
    const auto ground =
        Physics::RayCast({feet + Vector3::up * 0.5F, Vector3::down}, 4, footingLayers, TriggerRule::Ignore);
    const float height = ground ? feet.y - ground->point.y : 3.5F;
    // Keeps the ring on the ground while the avatar is in the air: with the feet 1.2 up, the ring
    // goes to -1.19, which is 0.01 above the ground. This happens for remote copies only, as the
    // local avatar has returned by now.
    player->characterRing->SetLocalPosition({0, 0.01F - height, 0});
    return height < 0.2F;
}

Stance AvatarAnimation::StanceAt(Vector3 velocity) {
    airTime = IsOnTheGround() ? 0 : airTime + Time::Delta();
    // The tests run in order of precedence, so a driver in mid-air is still driving. Each mode is
    // recognised by the animator's flag or by the held item; either is enough.
    if (player->animator->GetBool("Driving") || Shows(Player::driveAction)) return Stance::Driving;
    if (player->animator->GetBool("Skating") || Shows(Player::skateboardAction)) return Stance::Skating;
    if (player->bailing) return Stance::Bailing;
    if (player->dashing || (Shows(dashShoesAction) && velocity.WithY(0).Length() > onlyADashIsFaster))
        return Stance::Dashing;
    // A kerb or the top of a ramp is not worth a change of pose.
    return airTime > (velocity.y > 2 ? 0 : 0.12F) ? Stance::InAir : Stance::OnFoot;
}

Hands AvatarAnimation::HandsIn(Stance stance) const {
    if (stance == Stance::Driving) return Hands::Wheel;
    if (player->isHolding || Shows(Player::carryAction)) return Hands::Carrying;
    if (player->animator->GetBool("Ballooning") || Shows(balloonAction)) return Hands::Balloon;
    const SetItemActionID& held = *player->actionIDItems;
    // The board and the dash shoes are held items but not carried in the hand, so with only those
    // the hands are free.
    const auto isInHand = [&](int index) {
        const int action = held.itemIDs[index].actionID;
        return action != Player::skateboardAction && action != dashShoesAction;
    };
    return std::ranges::any_of(held.currentItems, isInHand) ? Hands::Holding : Hands::Free;
}

/// Into a bend; out of it for a negative speed, as a car does.
void AvatarAnimation::Lean(float speed) {
    // Time may stand still, and the turn rate below divides by it.
    if (Time::Delta() <= 0) return;
    const float yaw = YawOf(object().Forward());
    // The exchange stores the new yaw for the next frame and yields the old one. A turn rate of 90
    // at speed 6 aims for 90 * 6 * -0.01 = -5.4; the limit of 13 keeps fast, sharp turns from
    // tipping the model over. OnFrame passes a third of the speed, negated, for a car.
    const float turnRate = DeltaAngle(std::exchange(lastYaw, yaw), yaw) / Time::Delta();
    lean = Lerp(lean, Clamp(turnRate * speed * -0.01F, -13, 13), Damp(9, Time::Delta()));
    model->SetLocalRotation(Quaternion::AngleAxis(lean, Vector3::forward));
}

void AvatarAnimation::ShowEffects(Stance stance, float speed) {
    // Needs airTime to be exactly 0, which StanceAt sets in every frame on the ground, so the dust
    // stops at once on take-off.
    const bool kicksUpDust = speed > 3 && airTime == 0;
    player->dust->style.rate = kicksUpDust ? 14 : 0;
    player->dustCloud->style.rate = kicksUpDust ? 9 : 0;
    if (footsteps) footsteps->SetWalking(stance == Stance::OnFoot);
    hatTarget->SetActive(player->IsLocalPlayer() && player->skeletonConnections->hatGO);

    // The trail is topped up throughout a dash and lasts 0.35 seconds beyond it, while the shield
    // goes at once. The count may fall below zero, which simply means off.
    trailLeft = stance == Stance::Dashing ? 0.35F : trailLeft - Time::Delta();
    dashTrails->shieldGO->SetActive(stance == Stance::Dashing);
    dashTrails->trailGO->SetActive(trailLeft > 0);
}

/// Awards change a profile in place; a profile that has been replaced has not gone up a level.
void AvatarAnimation::WatchLevel() {
    const Shared<ProfileData>& profile = player->userProfile->data;
    if (!profile) return;
    // A level that is not finite counts as 0, and the clamp comes before the conversion because
    // turning a float beyond the range of int into one is undefined.
    const int reached = std::isfinite(profile->level) ? int(Clamp(profile->level, 0, 1e6F)) : 0;
    // Only whole levels count: 4.6 to 5.1 plays the effect, 5.1 to 5.8 does not. A profile seen
    // for the first time differs from watchedProfile, so its level is just recorded.
    if (profile == watchedProfile && reached > level) {
        levelUp->SetLevelUpFXColour(ProfileDataExtensions::GetColour(profile->faction));
        levelUp->PlayLevelUpFX();
    }
    watchedProfile = profile;
    level = reached;
}

}  // namespace qs
