#pragma once

#include <string_view>

#include "engine/core/Graph.h"
#include "player/avatar/Player.h"

namespace qs {

class Canvas;
class RectTransform;

/// Turns the compass with the camera, points its needle at the destination or else at the quest, and moves
/// the avatar's pin on the map panel. It is idle until "OnPlayerConnected" gives it an avatar.
class CompassGraph : public Graph {
public:
    Ref<SceneObject> rose;    ///< North is its top.
    Ref<SceneObject> needle;  ///< Points upwards.
    Ref<RectTransform> pin;   ///< A child of the illustrated map.
    Ref<Canvas> strip;        ///< Has no room on an upright screen.

    void OnCustomEvent(std::string_view name, const GraphArgument& argument) override;

private:
    void OnLateFrame() override;

    Ref<Player> player;
};

}  // namespace qs
