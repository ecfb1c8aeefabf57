/*
 * Offers a journey near a travel point and carries it out behind a covered screen. Each zone
 * measures the local player's distance every frame and tells the prompt when its reach is crossed.
 * The prompt then names the destination and pulses while it may show.
 */
#include "screens/widgets/UITravelToScene.h"

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "foundation/services/TravelToScene.h"
#include "player/avatar/Player.h"

namespace qs {

void UITravelToScene::Enter(TravelToScene& travelPoint) {
    travelToScene = travelPoint;
    inTrigger = true;
    destinationText->text = travelPoint.connectedTravelToScene->areaName;
}

void UITravelToScene::Exit() {
    travelToScene = nullptr;
    inTrigger = false;
}

void UITravelToScene::OnFrame() {
    canvas->SetEnabled(active && inTrigger);
    if (!canvas->IsEnabled()) return;

    const Vector3 scale = object().LocalScale();
    if (scale.x >= maxScale) scaleUp = false;
    if (scale.x <= minScale) scaleUp = true;
    const float next = MoveTowards(scale.x, scaleUp ? maxScale : minScale, scaleSpeed * Time::Delta());
    object().SetLocalScale(Vector3::one * next);
}

void UITravelToScene::Travel() {
    // A second request during a running journey is ignored.
    if (!journey.IsRunning()) journey = Run(Travelling(travelToScene));
}

// The routine holds its own reference, so an Exit during the fade does not cancel the journey.
Routine UITravelToScene::Travelling(Ref<TravelToScene> travelPoint) {
    fadeCanvasGroup->object().SetActive(true);
    co_await FadeCover(1);
    if (travelPoint) travelPoint->Travel();
    co_await Seconds(1);
    co_await FadeCover(0);
    fadeCanvasGroup->object().SetActive(false);
}

Routine UITravelToScene::FadeCover(float alpha) {
    while (fadeCanvasGroup->alpha != alpha) {
        // At 2 a second, a full fade from 0 to 1 takes half a second.
        fadeCanvasGroup->alpha = MoveTowards(fadeCanvasGroup->alpha, alpha, 2 * Time::Delta());
        co_await NextFrame();
    }
}

void TravelPromptZone::OnFrame() {
    const bool near = Player::localPlayer &&
                      Distance(Player::localPlayer->object().Position(), object().Position()) <= reach;
    if (std::exchange(inside, near) == near) return;

    auto& travelPoint = object().Get<TravelToScene>();
    auto* prompt = FindInScene<UITravelToScene>();
    if (!prompt) return;
    if (near) {
        prompt->Enter(travelPoint);
    } else if (prompt->travelToScene == &travelPoint) {
        prompt->Exit();
    }
}

}  // namespace qs
