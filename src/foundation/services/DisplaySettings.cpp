/*
 * Small components that each apply one display setting: the frame rate, a screen kept awake, the
 * anti-aliasing or the fog. The last one only samples the frame time and the drawn size as physics
 * steps pass.
 */
#include "foundation/services/DisplaySettings.h"

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/device/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/render/Quality.h"

namespace qs {

void SetFrameRate::OnCreate() { Application::targetFrameRate = targetFrameRate; }

void ScreenTimeout::OnStart() { Screen::KeepAwake(); }

void SetCameraMSAA::OnCreate() { cameraData = object().Get<Camera>(); }

void SetCameraMSAA::SetLowMSAA() { cameraData->antiAliasing = AntiAliasing::Low; }

void SetCameraMSAA::SetDisableMSAA() { cameraData->antiAliasing = AntiAliasing::None; }

void SetHeightFogMobile::SetMobile() {
    heightFogGlobal->fog.skyboxFill = 1;
    heightFogGlobal->fog.endDistance = 50;
    heightFogGlobal->fog.distanceFalloff = 4.77F;
}

void DynamicResolution::OnPhysicsStep() {
    constexpr unsigned kNumFrameTimings = 2;
    // The first two steps are skipped, so the time stays 0 until the third; the factor turns
    // seconds into milliseconds.
    if (++m_frameCount > kNumFrameTimings) m_cpuFrameTime = Time::UnscaledDelta() * 1000.0;
    MeasureSize();
}

void DynamicResolution::MeasureSize() {
    // Fractions round up: a width of 1079 at a scale of 0.5 is 539.5 and is reported as 540.
    const Vector2 size = Screen::Size() * Quality::ResolutionScale();
    rezWidth = int(std::ceil(size.x));
    rezHeight = int(std::ceil(size.y));
}

}  // namespace qs
