#pragma once

#include "engine/core/Component.h"

namespace qs {

/// The rig of a humanoid, on the object two levels above its body mesh: where things attach, and what is
/// attached now.
class SkeletonConnections : public Component {
public:
    Ref<SceneObject> headBone;
    Ref<SceneObject> chestBone;
    Ref<SceneObject> rightHandBone;

    Ref<SceneObject> hatGO;
    Ref<SceneObject> hairGO;
    Ref<SceneObject> beardGO;
    Ref<SceneObject> stacheGO;
    Ref<SceneObject> facialAccessoriesGO;
};

}  // namespace qs
