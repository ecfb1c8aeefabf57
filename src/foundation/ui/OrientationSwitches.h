#pragma once

#include "foundation/ui/UICanvasScalerOrientation.h"

namespace qs {

/// Hears the orientation when it is enabled, and at every change after that.
class OrientationListener : public Component {
public:
    virtual void OrientationChanged(ScreenOrientation orientation) = 0;

private:
    void OnEnable() override {
        Listen(UICanvasScalerOrientation::OnScreenOrientationChanged,
               &OrientationListener::OrientationChanged);
        OrientationChanged(UICanvasScalerOrientation::orientation());
    }
};

/// Shows one object in landscape and another in portrait; either may be missing.
class UIScreenOrientationActivate : public OrientationListener {
public:
    Ref<SceneObject> goLandscape;
    Ref<SceneObject> goPortrait;

    void OrientationChanged(ScreenOrientation orientation) override {
        if (goPortrait) goPortrait->SetActive(IsPortrait(orientation));
        if (goLandscape) goLandscape->SetActive(!IsPortrait(orientation));
    }
};

class UIScreenOrientationEvent : public OrientationListener {
public:
    Event<> onLandscape;
    Event<> onPortrait;

    void OrientationChanged(ScreenOrientation orientation) override {
        (IsPortrait(orientation) ? onPortrait : onLandscape).Raise();
    }
};

}  // namespace qs
