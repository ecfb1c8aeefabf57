#pragma once

#include "engine/core/Component.h"

namespace qs {

class Canvas;
class CanvasGroup;
class Text;
class TravelToScene;

/// A pulsing label that offers a journey while the player stands at a travel point.
class UITravelToScene : public Component {
public:
    Ref<Text> destinationText;
    Ref<Canvas> canvas;
    Ref<CanvasGroup> fadeCanvasGroup;  ///< Covers the screen during the journey.
    float minScale = 0.75F;
    float maxScale = 0.85F;
    float scaleSpeed = 0.1F;  ///< A second.
    Ref<TravelToScene> travelToScene;
    bool inTrigger = false;
    bool active = false;  ///< It may show.

    void SetActive(bool allowed) { active = allowed; }
    void Enter(TravelToScene& travelPoint);
    void Exit();
    void Travel();

private:
    void OnFrame() override;
    Routine Travelling(Ref<TravelToScene> travelPoint);
    Routine FadeCover(float alpha);

    bool scaleUp = true;
    RoutineHandle journey;
};

/// Tells the travel prompt when the local player comes to the travel point on its object, and leaves it.
class TravelPromptZone : public Component {
public:
    float reach = 3;  ///< Metres.

private:
    void OnFrame() override;

    bool inside = false;
};

}  // namespace qs
