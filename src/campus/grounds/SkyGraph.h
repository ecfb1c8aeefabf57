#pragma once

#include "engine/core/Graph.h"
#include "engine/render/Environment.h"

namespace qs {

/// The light of the campus at that hour.
Atmosphere CampusAtmosphere(float hour);

/// Lights the campus by the hour, and swaps sky and scenery when the player goes underground or comes back.
class SkyGraph : public Graph {
public:
    Ref<Environment> above;
    Ref<Environment> below;
    Ref<SceneObject> surfaceLooks;
    Ref<SceneObject> undergroundLooks;

    void SetHour(float hour) { above->atmosphere = CampusAtmosphere(hour); }

    /// Takes "OnTransported" with the destination.
    void OnCustomEvent(std::string_view name, const GraphArgument& argument) override;

private:
    void OnEnable() override;
    void ShowFor(Vector3 position);
};

}  // namespace qs
