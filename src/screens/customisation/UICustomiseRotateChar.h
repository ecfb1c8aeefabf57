#pragma once

#include "engine/core/Component.h"
#include "player/input/InputActionReference.h"

namespace qs {

/// Turns the preview figure with a drag, and lets it spin on for a moment after the release.
class UICustomiseRotateChar : public Component {
public:
    Ref<SceneObject> customiseChar;
    float rotateMultiplier = 20;  ///< Degrees a second for each pixel of a frame's drag.
    float torqueMultiplier = 50;  ///< The same, after the release.
    InputActionReference mouseInput;

    void BeginCharRotate();
    void EndCharRotate() { rotatingChar = false; }

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnDisable() override { lastDeltaX = 0; }
    void Turn(float multiplier) const;

    float lastMousePositionX = 0;
    float lastDeltaX = 0;
    bool rotatingChar = false;
    Vector2 mousePos;
};

}  // namespace qs
