#pragma once

#include "foundation/util/Singleton.h"

namespace qs {

class VirtualCamera;

/// Cuts away from the avatar to show a quest's target.
class QuestCamera : public Singleton<QuestCamera> {
public:
    Ref<VirtualCamera> virtualCamera;  ///< Disabled between cut-aways; it looks at the tracker.
    Ref<SceneObject> targetTracker;
    float timeToShow = 3;
    bool tracking = false;

    /// Ignored while another target is being shown.
    void SetQuestTarget(SceneObject& target);

private:
    Routine Track(Ref<SceneObject> target);
    void TakeOver(bool takenOver);
};

}  // namespace qs
