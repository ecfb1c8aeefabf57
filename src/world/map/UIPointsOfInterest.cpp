/*
 * Moves a dot along a strip for each point and each tracked player, every frame. Dots and targets
 * sit in parallel lists, so the same index must mean the same target in both: `pointDots` with
 * `pointsOfInterest`, and `stickDots` with `sticks`. `CompassSetPlayer` works apart from this and
 * only forwards the connected player to its object.
 */
#include "world/map/UIPointsOfInterest.h"

#include <algorithm>

#include "engine/core/Graph.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "foundation/network/QSNetworkManager.h"

namespace qs {

void UIPointsOfInterest::OnStart() {
    // Children are read once, so a point added later gets no dot.
    for (SceneObject* point : pointsOfInterestParent->Children()) {
        pointsOfInterest.emplace_back(point);
        pointDots.emplace_back(Instantiate(pointDotTemplate, &object()).Get<Image>());
    }
}

void UIPointsOfInterest::OnFrame() {
    if (!Player::camera) return;
    for (std::size_t index = 0; index < pointDots.size(); ++index)
        PlaceDot(*pointDots[index], pointsOfInterest[index]);
    for (std::size_t index = 0; index < stickDots.size(); ++index) {
        // A player's reference can be empty here, which hides the dot until `RemoveStick` is
        // called.
        PlaceDot(*stickDots[index], sticks[index] ? &sticks[index]->object() : nullptr);
    }
}

void UIPointsOfInterest::PlaceDot(Image& dot, const SceneObject* target) {
    // A missing target yields z = 0 and so is hidden like one behind the camera.
    const Vector3 seen = target ? Player::camera->WorldToViewport(target->Position()) : Vector3{};
    dot.SetEnabled(seen.z > 0);
    // `seen.x` is a fraction of the view's width: 0.25 on a parent 800 wide puts the dot at 200.
    if (seen.z > 0)
        dot.rect().anchoredPosition = {seen.x * RectTransform::Of(object()).Parent()->Size().x, 0};
}

void UIPointsOfInterest::AddStick(Player& player) {
    sticks.emplace_back(player);
    stickDots.emplace_back(Instantiate(stickDotTemplate, &object()).Get<Image>());
}

void UIPointsOfInterest::RemoveStick(Player& player) {
    const auto stick = std::ranges::find(sticks, &player, &Ref<Player>::Get);
    if (stick == sticks.end()) return;
    // Found by offset before either erase, because erasing from `sticks` would invalidate `stick`.
    const auto dot = stickDots.begin() + (stick - sticks.begin());
    (*dot)->object().Destroy();
    stickDots.erase(dot);
    sticks.erase(stick);
}

void CompassSetPlayer::OnCreate() {
    Player::OnLocalPlayerConnected.Join(*this, [this](Player& player) {
        SendCustomEvent(object(), "OnPlayerConnected", Ref<SceneObject>(player.object()));
    });
}

void CompassSetPlayer::OnStart() {
    if (QSNetworkManager::dedicatedServer) object().Destroy();
}

}  // namespace qs
