#pragma once

#include "engine/core/Component.h"

namespace qs {

class VirtualCamera;

/// Moves its object to the live virtual camera, and flies over from one to the next. It acts before every
/// OnLateFrame, so that what is pinned to the world on screen does not trail behind the view.
class CameraBrain : public Component {
public:
    float blendSeconds = 0.8F;

private:
    friend class CameraSystem;

    void OnEnable() override;
    void Advance(float seconds);

    Ref<VirtualCamera> live;
    Pose blendStart;
    float blend = 1;
};

}  // namespace qs
