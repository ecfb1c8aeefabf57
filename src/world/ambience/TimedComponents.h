#pragma once

#include <optional>

#include "engine/core/DateTime.h"
#include "engine/render/Renderer.h"

namespace qs {

class Light;

/// Flickers a light about a mean intensity, like a flame.
class LightFlicker : public Component {
public:
    Ref<Light> light;
    float intensity = 0;  ///< At 0 the light is out.

private:
    void OnEnable() override { flickering = Run(Flicker()); }
    void OnDisable() override { flickering.Stop(); }
    Routine Flicker();

    RoutineHandle flickering;
};

/// Activates an object some time after this component was enabled, and deactivates it when disabled.
class EnableAfterSec : public Component {
public:
    Ref<SceneObject> objectToEnable;
    float secondsToWait = 0;

private:
    void OnEnable() override { waiting = Run(EnableLater()); }
    void OnDisable() override;
    Routine EnableLater();

    RoutineHandle waiting;
};

/// Removes an object once a moment of the device's local time has passed.
class ExpireBy : public Component {
public:
    enum class deactivation { DeactivateObject, DestroyObject };

    deactivation deactivate = deactivation::DeactivateObject;
    int day = 1;
    int month = 1;
    int year = 1970;
    int hour = 0;
    int minute = 0;
    Ref<SceneObject> target;  ///< With none, its own object.

    void CheckExpirey();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { checking.Stop(); }
    Routine CheckHourly();

    std::optional<DateTime> expireyDate;  ///< None when the fields name no date.
    RoutineHandle checking;
};

/// Tells when the renderer of its object comes into the view of any camera, and when it has left them all.
class OnVisible : public VisibilityWatcher {
public:
    Event<> visible;
    Event<> invisible;

private:
    void OnCreate() override;
};

}  // namespace qs
