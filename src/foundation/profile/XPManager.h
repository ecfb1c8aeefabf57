#pragma once

#include "foundation/util/ObjectPool.h"
#include "foundation/util/Singleton.h"

namespace qs {

/// A burst of particles that goes back to its pool when it has played.
class XPParticles : public Component {
    void OnEnable() override;
};

class POOL_XPParticles : public ObjectPool<XPParticles> {};

/// Shows an award.
class XPManager : public Singleton<XPManager> {
public:
    Ref<POOL_XPParticles> poolXPParticles;

    /// Over the local player.
    void XPEarned(float amount);
    void XPEarnedParticles(SceneObject& target);
};

}  // namespace qs
