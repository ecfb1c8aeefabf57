#pragma once

#include <string_view>
#include <variant>

#include "engine/core/Component.h"
#include "engine/core/Vector2.h"

namespace qs {

using GraphArgument = std::variant<std::monostate, bool, float, Vector2, Vector3, Ref<SceneObject>>;

/// Authored behaviour that the game drives only by named events, without knowing its type.
class Graph : public Component {
public:
    virtual void OnCustomEvent(std::string_view name, const GraphArgument& argument) = 0;
};

/// Reaches the object's graph, if it has an enabled one.
inline void SendCustomEvent(const SceneObject& target, std::string_view name,
                            const GraphArgument& argument = {}) {
    auto* graph = target.Find<Graph>();
    if (graph && graph->IsActiveAndEnabled()) graph->OnCustomEvent(name, argument);
}

}  // namespace qs
