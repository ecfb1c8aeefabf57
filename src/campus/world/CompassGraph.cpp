/*
 * Stores the avatar when the connection event arrives, and from then on sets rose, needle, pin and
 * strip afresh in each late frame. While the avatar or the camera is missing it touches none of
 * them, so they keep their last state.
 */
#include "campus/world/CompassGraph.h"

#include "campus/world/MapPictures.h"
#include "engine/device/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "world/map/MapLocator.h"

namespace qs {

void CompassGraph::OnCustomEvent(std::string_view name, const GraphArgument& argument) {
    if (name == "OnPlayerConnected") player = std::get<Ref<SceneObject>>(argument)->Get<Player>();
}

void CompassGraph::OnLateFrame() {
    if (!player || !Player::camera) return;
    const Vector3 position = player->object().Position();
    const float heading = YawOf(Player::camera->object().Forward());
    // Whatever lies straight ahead points up. With heading 90 and bearing 0 the turn is +90 about
    // z, which puts north on the left.
    const auto towards = [heading](float bearing) { return Quaternion::Euler({0, 0, heading - bearing}); };

    rose->SetLocalRotation(towards(0));
    const SceneObject* target = player->targets.empty() ? nullptr : player->currentTarget.Get();
    // A marker that is showing overrides the quest target chosen above.
    if (const MapLocator* marker = MapLocator::Find(); marker->state == MapLocator::State::Showing)
        target = &marker->object();
    needle->SetActive(target != nullptr);
    if (target) needle->SetLocalRotation(towards(YawOf(target->Position() - position)));

    const Vector2 place = OnIllustratedMap(position);
    // Equal anchors make the pin a point on the map, and clamping holds it at the edge: 1.2
    // becomes 1.
    pin->anchorMin = pin->anchorMax = {Clamp01(place.x), Clamp01(place.y)};
    strip->SetEnabled(Screen::Size().x > Screen::Size().y);
}

}  // namespace qs
