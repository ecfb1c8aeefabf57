#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Record.h"
#include "engine/render/Material.h"

namespace qs {

class Animator;
class SkinnedMeshRenderer;
class Text;
struct ProfileData;

/// A statue of whoever leads a board.
class LeaderboardPodium : public Component {
public:
    Ref<SkinnedMeshRenderer> podiumTobbleSMesh;
    Ref<Animator> tobblePoseAnimator;
    Ref<SceneObject> tobbleRoot;  ///< The figure and its name plate.
    Ref<Text> nameText;
    MaterialPtr bronzeMat;
    Event<> OnDressed;

    /// Without a profile the podium stands empty.
    void SetPodiumTobble(const Shared<ProfileData>& data);
    void StrikeAPose();
    void BronzeTobble();
};

}  // namespace qs
