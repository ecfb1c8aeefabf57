#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace qs {

/// Records the line of a rail as the children of one object. An authoring aid: nothing rides it.
class SkateGrind : public Component {
public:
    Ref<SceneObject> pathParent;
    std::vector<Ref<SceneObject>> path;

    void CollectChildren() {
        if (pathParent) path.assign(pathParent->Children().begin(), pathParent->Children().end());
    }
};

}  // namespace qs
