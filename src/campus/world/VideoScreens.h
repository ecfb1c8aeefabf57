#pragma once

#include "engine/core/Vector2.h"

namespace qs {

class SceneObject;
class VideoPlayer;

/// On clients, after the HUD: the two screens that play the live stream, and the controls for watching one.
void BuildVideoScreens();

/// On clients: the layer that covers an idle kiosk.
void BuildPromotionalVideo();

/// A picture of that size, centred on the object and read from its -z side, with its player and its sound.
VideoPlayer& AddVideoPanel(SceneObject& object, Vector2 size, float soundRange);

}  // namespace qs
