#pragma once

#include <string>

#include "engine/core/Component.h"

namespace qs {

class CanvasGroup;
class Map;
class Text;

/// The label that names the place where the local player is. It needs a CanvasGroup beside it.
class MapSampler : public Component {
public:
    Ref<Text> locationTitle;

private:
    void OnEnable() override { tracking = Run(Track()); }
    void OnDisable() override { tracking.Stop(); }
    void OnStart() override;
    Routine Track();
    void Sample();

    Ref<CanvasGroup> canvasGroup;
    Ref<Map> map;
    std::string locationName;
    Vector3 lastPosition;
    RoutineHandle tracking;
    RoutineHandle fade;
};

}  // namespace qs
