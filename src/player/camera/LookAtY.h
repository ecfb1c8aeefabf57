#pragma once

#include "engine/core/Component.h"
#include "engine/core/PeerLocal.h"

namespace qs {

/// Turns its object's +z towards the camera.
class LookAtY : public Component {
public:
    Ref<SceneObject> _camOverride;
    bool onlyY = true;  ///< Lets the two below apply.
    bool zeroX = false;
    bool zeroZ = false;

private:
    void OnStart() override;
    void OnLateFrame() override;

    static inline PeerLocal<Ref<SceneObject>> _cam;
};

}  // namespace qs
