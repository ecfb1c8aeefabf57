#pragma once

#include "engine/core/Component.h"

namespace qs {

/// Lets its root object survive scene loads.
class DontDestroy : public Component {
    void OnStart() override { object().KeepOnSceneLoad(); }
};

}  // namespace qs
