#include "campus/GroundPlan.h"
#include "campus/player/Cursors.h"
#include "campus/player/PlayerTemplate.h"
#include "engine/audio/AudioListener.h"
#include "engine/device/Screen.h"
#include "engine/render/Camera.h"
#include "foundation/services/DisplaySettings.h"
#include "player/camera/CameraBrain.h"
#include "player/camera/CameraInputProviderFixedUpdate.h"
#include "player/camera/CameraRig.h"
#include "player/camera/FreeLookCamera.h"
#include "player/camera/QuestCamera.h"
#include "player/touch/VirtualMouseInput.h"

namespace qs {
namespace {

void BuildMainCamera() {
    SceneObject& object = CreateObject("Main Camera");
    object.tag = Camera::mainTag;
    object.SetPosition(plan::start.Offset({0, 3.2F, -5.6F}).position);
    object.LookAt(plan::start.position + Vector3::up);
    object.Add<Camera>().fieldOfView = 55;
    object.Add<SetCameraMSAA>();
    object.Add<AudioListener>();
    object.Add<CameraBrain>();
}

void BuildOrbitCamera() {
    SceneObject& object = CreateObject("Camera Rig");
    auto& rig = object.Add<CameraRig>();
    rig.XYAxisMouse = {"General", "Look"};
    rig.XYAxisGamepad = {"General", "LookAxis"};
    rig.cameraInputProvider = object.Add<CameraInputProviderFixedUpdate>();
    rig.cameraInputProvider->SetEnabled(false);

    auto& orbit = object.Add<FreeLookCamera>();
    orbit.input = rig.cameraInputProvider;
    rig.freeLookCamera = orbit;

    // After a journey one sees what the avatar faces.
    Player::OnTransported.Join(orbit,
                               [&orbit] { orbit.yaw = YawOf(Player::localPlayer->object().Forward()); });
}

void BuildQuestCamera() {
    SceneObject& object = CreateObject("Quest Camera");
    auto& quest = object.Add<QuestCamera>();
    quest.targetTracker = object.AddChild("Tracker");
    auto& view = object.Add<TrackingCamera>();
    view.target = quest.targetTracker;
    view.offset = {1.2F, 1.4F, -4.4F};
    view.priority = 1;
    view.SetEnabled(false);
    quest.virtualCamera = view;
}

void BuildPointer() {
    using enum CursorInteractionTypes;
    const auto picture = [](CursorInteractionTypes kind) {
        return std::make_shared<Texture>(PaintCursor(kind));
    };
    static const std::array pictures{picture(Default), picture(Pointer), picture(Grab), picture(Search),
                                     picture(Found),   picture(Talk),    picture(Drive)};
    SceneObject& object = CreateObject("Pointer");
    auto& cursors = object.Add<CursorManager>();
    std::tie(cursors.cursorDefault, cursors.cursorPointer, cursors.cursorGrab, cursors.cursorSearch,
             cursors.cursorFound, cursors.cursorTalk, cursors.cursorDrive) = std::tuple_cat(pictures);
    Screen::SetCursor(cursors.cursorDefault);

    auto& virtualMouse = object.Add<VirtualMouseInput>();
    virtualMouse.stickAction = {"General", "MoveAxis"};
    virtualMouse.leftButtonAction = {"General", "GamepadDirectInteract"};
}

}  // namespace

void BuildPlayerView() {
    BuildMainCamera();
    BuildOrbitCamera();
    BuildQuestCamera();
    BuildPointer();
}

}  // namespace qs
