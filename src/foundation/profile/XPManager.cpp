/*
 * Shows earned XP from object pools: a text such as "+25 XP" half a unit above the local player,
 * and a particle burst parented to a target. The burst hands itself back to its pool when its
 * particle system stops.
 */
#include "foundation/profile/XPManager.h"

#include "engine/render/ParticleSystem.h"
#include "foundation/ui/UIValueUpdated.h"
#include "player/avatar/Player.h"

namespace qs {

void XPParticles::OnEnable() {
    auto& particles = object().Get<ParticleSystem>();
    Listen(particles.onStopped, [this] {
        Log::Info("XP Particles Done");
        POOL_XPParticles::Instance->ReturnToObjectPool(*this);
    });
    particles.Play();
}

void XPManager::XPEarned(float amount) {
    const Vector3 place = Player::localPlayer->object().Position() + Vector3::up * 0.5F;
    POOL_UIValueUpdated::Instance->GetFromObjectPool().SetValue(Format("+{0} XP", amount), 1, place);
}

void XPManager::XPEarnedParticles(SceneObject& target) {
    poolXPParticles->GetFromObjectPool().object().SetParent(&target, Keep::Local);
}

}  // namespace qs
