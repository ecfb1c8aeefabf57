// The leaves that an avatar wades through, and the ring under it that points the way.
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/ParticleSystem.h"
#include "player/avatar/Player.h"
#include "player/camera/QuestCamera.h"

namespace qs {
namespace {

bool IsLeaves(const Collider& collider) {
    return collider.IsTrigger() && collider.object().tag == "FloorTrigger";
}

}  // namespace

// The count rises only for leaves on a client, and only its first step switches the effect on.
// Entering two overlapping triggers gives 1, then 2; leaving them gives 1, then 0, and only that
// last step switches it off.
void Player::OnTriggerEnter(Collider& other) {
    if (IsClient() && IsLeaves(other) && bushEnterCount++ == 0) SetInLeaves(true);
}

void Player::OnTriggerExit(Collider& other) {
    // Where this is not a client the count stays 0, so exits end here; so does an exit that comes
    // after CheckLeaves has cleared the count.
    if (!IsLeaves(other) || bushEnterCount <= 0) return;
    if (--bushEnterCount == 0) SetInLeaves(false);
}

// Recovers from an enter that never got its exit: with nothing of leavesMask within 1 of the
// avatar, the count drops straight to 0, however high it stood.
void Player::CheckLeaves() {
    if (bushEnterCount == 0 || !Physics::OverlapSphere(object().Position(), 1, leavesMask).empty()) return;
    bushEnterCount = 0;
    SetInLeaves(false);
}

void Player::SetInLeaves(bool inside) {
    if (poofLeaves) inside ? poofLeaves->Play() : poofLeaves->Stop();
    // The footsteps that listen are the local player's, and must not rustle for somebody else's leaves.
    if (IsLocalPlayer()) playerInLeaves.Raise(inside);
}

void Player::EnableQuestLocation(SceneObject* target, bool trackTarget) {
    // A null or already listed target adds nothing, so the list holds each object once.
    if (target && std::ranges::count(targets, target, &Ref<SceneObject>::Get) == 0) {
        targets.emplace_back(target);
        if (trackTarget) QuestCamera::Instance()->SetQuestTarget(*target);
    }
    if (targets.size() == 1) characterRingMaterial->SetFloat("Arrow", 1);
}

void Player::DisableQuestLocation(SceneObject* target) {
    std::erase_if(targets, [&](const Ref<SceneObject>& listed) { return listed.Get() == target; });
    if (targets.empty()) characterRingMaterial->SetFloat("Arrow", 0);
}

Routine Player::PeriodicallyCheckTasks() {
    // The wait sits in the loop header, so that continue still passes through it rather than
    // spinning.
    for (;; co_await Seconds(0.1F)) {
        if (targets.empty()) continue;
        DisableQuestLocation(nullptr);  // Those that have been destroyed.
        currentTarget = nullptr;
        float nearest = infinity;
        for (SceneObject* target : targets) {
            const float distance = SqrDistance(object().Position(), target->Position());
            if (distance > nearest) continue;
            nearest = distance;
            currentTarget = target;
        }
    }
}

Routine Player::UpdateQuestLocation() {
    float groundHeight = object().Position().y;
    float ringHeight = groundHeight;
    for (;; co_await NextFrame()) {
        const Vector3 feet = object().Position();
        // The ray starts 1 above the feet and reaches 9 below them; when it finds nothing, the
        // last ground height stands.
        const auto ground =
            Physics::RayCast({feet + Vector3::up, Vector3::down}, 10, groundMask, TriggerRule::Ignore);
        if (ground) groundHeight = ground->point.y + 0.01F;

        // Its height is kept in the world, so that a jump leaves it behind; a teleport takes it along.
        ringHeight = std::abs(ringHeight - groundHeight) > 3
                         ? groundHeight
                         : MoveTowards(ringHeight, groundHeight, 5 * Time::Delta());
        // In a jump to 1.2 over ground at 0 the ring stays at 0.01, so its local height is -1.19
        // and the dust stops.
        characterRing->SetLocalPosition({0, ringHeight - feet.y, 0});
        const bool onTheGround = std::abs(ringHeight - feet.y) <= 0.1F;
        for (ParticleSystem* particles : {dust.Get(), dustCloud.Get()}) {
            // Acts only on a change, so that Play is not called again at every frame.
            if (particles->IsPlaying() != onTheGround) onTheGround ? particles->Play() : particles->Stop();
        }
        if (currentTarget)
            characterRing->SetRotation(Quaternion::Yaw(YawOf(currentTarget->Position() - feet)));
    }
}

}  // namespace qs
