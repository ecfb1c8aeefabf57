#pragma once

#include "engine/core/Component.h"

namespace qs {

class Canvas;

/// A marker on the screen, over a place in the campus, that opens the website's photo album.
class UIPhotoAlbum : public Component {
public:
    Ref<SceneObject> albumTarget;
    Vector3 offset;
    Ref<Canvas> visibilityCanvas;
    float sqrDist = 400;  ///< The squared distance from which the local player sees it.

    void ToggleAlbum();

private:
    void OnLateFrame() override;
};

}  // namespace qs
