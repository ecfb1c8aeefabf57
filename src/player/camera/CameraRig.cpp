/*
 * Player events open and close the path of look input: the start of an orbit picks the mouse or
 * gamepad binding and enables the provider, and its end disables it. At each frame the rig copies
 * the camera's yaw and hands it the player's zoom.
 */
#include "player/camera/CameraRig.h"

#include "engine/core/Application.h"
#include "engine/device/Screen.h"
#include "foundation/ui/UIManager.h"
#include "player/avatar/Player.h"
#include "player/camera/CameraInputProviderFixedUpdate.h"
#include "player/camera/FreeLookCamera.h"

namespace qs {

void CameraRig::OnEnable() {
    Listen(Player::OnOrbitBegin, &CameraRig::OrbitBegin);
    Listen(Player::OnOrbitEnd, &CameraRig::OrbitEnd);
    Listen(Player::OnLocalPlayerConnected, &CameraRig::PlayerConnected);
}

void CameraRig::PlayerConnected(Player& player) {
    freeLookCamera->target = object();
    freeLookCamera->yaw = YawOf(player.object().Forward());
}

void CameraRig::OrbitBegin(bool gamepadAxis) {
    if (gamepadAxis ? UIManager::openUI() : Player::HitUI()) return;
    // The speed changes only when the device does, so OnStart has to set it for the first orbit.
    if (std::exchange(gamePad, gamepadAxis) != gamepadAxis) SetOrbitSpeed();
    cameraInputProvider->XYAxis = gamepadAxis ? XYAxisGamepad : XYAxisMouse;

    // Without the player's mask the shared actions would take the walking keys for steering.
    if (Player::localPlayer)
        Service<InputController>().SetBindingMask(Player::localPlayer->inputController->BindingMask());
    Screen::SetCursorVisible(false);
    Screen::SetCursorLocked(!gamepadAxis && !Application::IsMobile());
    cameraInputProvider->SetEnabled(true);
}

void CameraRig::OrbitEnd() {
    Screen::SetCursorLocked(false);
    cameraInputProvider->SetEnabled(false);
}

void CameraRig::SetOrbitSpeed() {
    // FreeLookCamera::Turn multiplies a rate by 15 a second, so a full stick turns 4 * 15 = 60
    // degrees a second at sensitivity 1.
    freeLookCamera->speed = gamePad ? 4 : 0.3F;
    freeLookCamera->inputIsRate = gamePad;
}

void CameraRig::SetSensitivity(float adjustment) {
    freeLookCamera->sensitivity = std::exp2(Clamp(adjustment, -1, 1));
}

void CameraRig::SetCinematicOrbit(bool cinematic) { freeLookCamera->decelerationTime = cinematic ? 0.1F : 0; }

void CameraRig::OnFrame() {
    object().SetRotation(Quaternion::Yaw(freeLookCamera->yaw));
    if (!Player::localPlayer) return;
    // The notches are taken even over the UI, so that scrolling there is dropped rather than
    // applied later.
    const float notches = std::exchange(Player::localPlayer->zoom, 0);
    if (notches != 0 && !Player::HitUI()) freeLookCamera->Zoom(notches);
}

}  // namespace qs
