#pragma once

#include "engine/core/Component.h"

namespace qs {

class Camera;
class Environment;

class SetFrameRate : public Component {
public:
    int targetFrameRate = 60;

private:
    void OnCreate() override;
};

/// Keeps the screen from dimming while the client runs.
class ScreenTimeout : public Component {
    void OnStart() override;
};

/// Lightens the anti-aliasing of the camera on its object.
class SetCameraMSAA : public Component {
public:
    void SetLowMSAA();
    void SetDisableMSAA();

private:
    void OnCreate() override;

    Ref<Camera> cameraData;
};

/// Draws the fog close, so that a phone has less to draw.
class SetHeightFogMobile : public Component {
public:
    Ref<Environment> heightFogGlobal;

    void SetMobile();
};

/// Samples the frame time and the size at which the world is drawn. It changes neither.
class DynamicResolution : public Component {
public:
    double m_cpuFrameTime = 0;  ///< Milliseconds.
    int rezWidth = 0;
    int rezHeight = 0;

private:
    void OnStart() override { MeasureSize(); }
    void OnPhysicsStep() override;
    void MeasureSize();

    unsigned m_frameCount = 0;
};

/// Says what kind of build this is.
class GameSettings : public Component {
public:
    struct GameSetting {
        bool arcadeBuild = false;
        bool offlineBuild = false;
    };

    static inline PeerLocal<Ref<GameSettings>> instance;
    GameSetting Settings;

private:
    void OnCreate() override { instance = this; }
};

}  // namespace qs
