#pragma once

#include "engine/core/Component.h"
#include "engine/core/PeerLocal.h"
#include "player/input/InputActionReference.h"

namespace qs {

class CameraInputProviderFixedUpdate;
class FreeLookCamera;
class Player;

/// What the orbit camera follows; the local player keeps it on the avatar. It lets look input reach the
/// camera for as long as an orbit lasts.
class CameraRig : public Component {
public:
    static inline PeerLocal<Ref<CameraRig>> instance;

    Ref<CameraInputProviderFixedUpdate> cameraInputProvider;
    Ref<FreeLookCamera> freeLookCamera;
    InputActionReference XYAxisMouse;
    InputActionReference XYAxisGamepad;

    void OrbitBegin(bool gamepadAxis);
    void OrbitEnd();
    void PlayerConnected(Player& player);

    /// The menu's two camera settings. Sensitivity runs from -1 (half speed) through 0 to 1 (double); a
    /// cinematic orbit glides to rest, and a plain one stops with the hand.
    void SetSensitivity(float adjustment);
    void SetCinematicOrbit(bool cinematic);

private:
    void OnCreate() override { instance = this; }
    void OnEnable() override;
    void OnStart() override { SetOrbitSpeed(); }
    void OnFrame() override;
    void SetOrbitSpeed();

    bool gamePad = false;  ///< Where the last orbit came from.
};

}  // namespace qs
