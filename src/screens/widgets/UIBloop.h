#pragma once

#include "engine/animation/Animator.h"
#include "engine/core/PeerLocal.h"

namespace qs {

/// The ripple on the ground where a click sends the avatar.
class UIBloop : public Component {
public:
    static inline PeerLocal<Ref<UIBloop>> instance;

    void Bloop(Vector3 hitPoint) {
        object().SetPosition(hitPoint + Vector3::up * 0.1F);
        animator->SetTrigger("Bloop");
    }

private:
    void OnCreate() override {
        animator = object().Find<Animator>();
        instance = this;
    }

    Ref<Animator> animator;
};

}  // namespace qs
