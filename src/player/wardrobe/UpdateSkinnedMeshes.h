#pragma once

#include "engine/core/Component.h"

namespace qs {

class SkinnedMeshRenderer;

/// Gives a second mesh the body shape of a humanoid each time that is dressed.
class UpdateSkinnedMeshes : public Component {
public:
    Ref<SkinnedMeshRenderer> sourceRenderer;
    Ref<SkinnedMeshRenderer> targetRenderer;

private:
    void OnEnable() override;
    void CopyShape(SkinnedMeshRenderer* dressed);
};

}  // namespace qs
