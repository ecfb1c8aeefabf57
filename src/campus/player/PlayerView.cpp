/*
 * Sets up how the visitor sees, hears and points. The main camera comes first, then the orbit rig,
 * because the ears hang from the one and follow a point on the other. A second camera for quests
 * is made ready but left switched off. The pointer gets its painted cursors and a virtual mouse
 * for gamepads.
 */
#include "campus/GroundPlan.h"
#include "campus/player/Cursors.h"
#include "campus/player/PlayerTemplate.h"
#include "engine/audio/AudioListener.h"
#include "engine/device/Screen.h"
#include "engine/render/Camera.h"
#include "foundation/services/DisplaySettings.h"
#include "foundation/ui/PlatformSwitches.h"
#include "player/camera/CameraBrain.h"
#include "player/camera/CameraInputProviderFixedUpdate.h"
#include "player/camera/CameraRig.h"
#include "player/camera/FreeLookCamera.h"
#include "player/camera/QuestCamera.h"
#include "player/scenery/SceneryMotion.h"
#include "player/touch/VirtualMouseInput.h"

namespace qs {
namespace {

SceneObject& BuildMainCamera() {
    SceneObject& object = CreateObject("Main Camera");
    object.tag = Camera::mainTag;
    object.SetPosition(plan::start.Offset({0, 3.2F, -5.6F}).position);
    object.LookAt(plan::start.position + Vector3::up);
    object.Add<Camera>().fieldOfView = 55;
    object.Add<CameraBrain>();

    auto& antiAliasing = object.Add<SetCameraMSAA>();
    auto& phones = object.Add<UIPlatformActivate>();
    phones.validPlatforms = {Platform::Android, Platform::IOS};
    phones.OnValid.Join(antiAliasing, &SetCameraMSAA::SetLowMSAA);
    return object;
}

/// Left and right are the camera's, but distance is the avatar's, so that zooming changes no loudness.
void AddEars(SceneObject& camera, SceneObject& rig) {
    SceneObject& ears = camera.AddChild("Ears");
    ears.Add<AudioListener>();
    // As the camera's child the ears turn with it, while Follow holds them at a point 2 above the
    // rig.
    ears.Add<Follow>().target = rig.AddChild("Listening Point", {0, 2, 0});
}

SceneObject& BuildOrbitCamera() {
    SceneObject& object = CreateObject("Camera Rig");
    object.SetPosition(plan::start.position);
    auto& rig = object.Add<CameraRig>();
    rig.XYAxisMouse = {"General", "Look"};
    rig.XYAxisGamepad = {"General", "LookAxis"};
    rig.cameraInputProvider = object.Add<CameraInputProviderFixedUpdate>();
    rig.cameraInputProvider->SetEnabled(false);

    auto& orbit = object.Add<FreeLookCamera>();
    // The rig and the orbit hold the same provider, which starts disabled. Whoever enables it
    // through the rig thereby lets the orbit turn.
    orbit.input = rig.cameraInputProvider;
    rig.freeLookCamera = orbit;

    // After a journey one sees what the avatar faces.
    Player::OnTransported.Join(orbit,
                               [&orbit] { orbit.yaw = YawOf(Player::localPlayer->object().Forward()); });
    return object;
}

void BuildQuestCamera() {
    SceneObject& object = CreateObject("Quest Camera");
    auto& quest = object.Add<QuestCamera>();
    quest.targetTracker = object.AddChild("Tracker");
    auto& view = object.Add<TrackingCamera>();
    // The view is aimed at the tracker and not at a person, so a shot is directed by moving the
    // tracker.
    view.target = quest.targetTracker;
    view.offset = {1.2F, 1.4F, -4.4F};
    view.priority = 1;
    // Off until a quest needs it, so the orbit camera keeps the view at first.
    view.SetEnabled(false);
    quest.virtualCamera = view;
}

void BuildPointer() {
    using enum CursorInteractionTypes;
    const auto picture = [](CursorInteractionTypes kind) {
        return std::make_shared<Texture>(PaintCursor(kind));
    };
    // Static, so the pictures are painted once and a second call uses them again. Their order has
    // to match the fields tied below.
    static const std::array pictures{picture(Default), picture(Pointer), picture(Grab), picture(Search),
                                     picture(Found),   picture(Talk),    picture(Drive)};
    SceneObject& object = CreateObject("Pointer");
    auto& cursors = object.Add<CursorManager>();
    // The array becomes a tuple of seven and is assigned by position: the fourth picture, Search,
    // goes to cursorSearch. A new kind must be put at the same place in both lists, and lists of
    // unequal length do not compile.
    std::tie(cursors.cursorDefault, cursors.cursorPointer, cursors.cursorGrab, cursors.cursorSearch,
             cursors.cursorFound, cursors.cursorTalk, cursors.cursorDrive) = std::tuple_cat(pictures);
    Screen::SetCursor(cursors.cursorDefault);

    auto& virtualMouse = object.Add<VirtualMouseInput>();
    virtualMouse.stickAction = {"General", "MoveAxis"};
    virtualMouse.leftButtonAction = {"General", "GamepadDirectInteract"};
}

}  // namespace

void BuildPlayerView() {
    SceneObject& camera = BuildMainCamera();
    AddEars(camera, BuildOrbitCamera());
    BuildQuestCamera();
    BuildPointer();
}

}  // namespace qs
